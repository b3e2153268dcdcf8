#pragma once

#include "app/Prelude.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/ui/graphics/Image.h"

namespace Kto::UI {

/// The root of a flying icon's template. With clips, it needs an animator beside it.
class DooberElement : public Component {
public:
    /// Played before it sets off.
    const AnimationClip* AnimIn = nullptr;
    /// Played on arrival, by the first of a burst only.
    const AnimationClip* AnimOut = nullptr;

    void SetSprite(const Sprite* sprite) const {
        for (const Ref<Image>& image : _images)
            image->SetSprite(sprite);
    }

private:
    std::vector<Ref<Image>> _images;

    DESCRIBE(DooberElement, (Component), AnimIn, AnimOut, _images)
};

} // namespace Kto::UI
