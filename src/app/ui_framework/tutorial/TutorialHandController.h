#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"

namespace Shop::UI {

/// A pointing hand that presses, again and again, for as long as it is switched on: it sinks into the press, shows
/// the tap, and lifts again to hover. It can keep over a moving target.
class TutorialHandController : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine Animate();

    Ref<Image> handImage;
    const Sprite* tapSprite = nullptr;
    const Sprite* hoverSprite = nullptr;
    float tapDuration = 0.4f;
    float hoverDuration = 0.6f;
    /// The hand's scale while it presses.
    float tapScale = 0.95f;
    /// What moves to follow the target.
    Ref<Node> pivot;
    /// Shown at each tap; a ripple, say, that hides itself.
    OptionalRef<Node> tapObject;
    OptionalRef<Node> followTarget;
    bool follow = true;

    Tween _tween;

    DESCRIBE(TutorialHandController, (Component), handImage, tapSprite, hoverSprite, tapDuration, hoverDuration,
             tapScale, pivot, tapObject, followTarget, follow)
};

} // namespace Shop::UI
