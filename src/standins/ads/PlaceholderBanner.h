#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"

namespace Standins {

/// The strip that stands in for a banner. As a network's banner does, it is drawn over the game, along the bottom of
/// the safe area: keeping the game clear of it is the banner unit's work.
class PlaceholderBanner : public Component {
public:
    static constexpr float HeightInPoints = 50;

    Event<> OnClicked;

    /// Pixels to a point.
    static float GetScreenDensity();

    void SetBackground(Color color) { background->color = color; }

    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Ref<Graphic> background;
    Ref<Button> bannerButton;

    DESCRIBE(PlaceholderBanner, (Component), background, bannerButton)
};

} // namespace Standins
