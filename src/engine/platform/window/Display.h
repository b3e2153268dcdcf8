#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {

/// Pixels along each edge of the picture.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// The picture that the game draws, without the bars around it; `System<Display>()`. It needs no window.
/// Everything on screen is measured in its pixels, from the bottom left corner with y up.
class Display : public Object {
public:
    /// The largest picture of a shape that the game supports, 3:4 to 9:21, that fits in `space`.
    static Vec2i FitPicture(Vec2i space);

    Vec2i GetSize() const { return _size; }
    void SetSize(Vec2i size) { _size = glm::max(size, Vec2i{1}); }
    /// As if the picture filled a phone's screen, so that what is sized in points keeps its share of any window.
    float GetDpi() const;
    /// Points are a phone's: 160 to the inch.
    float GetPixelsPerPoint() const;

    /// The part of the picture that `insets` and `bannerSpace` leave free.
    Rect GetSafeArea() const;

    /// What a notch or a rounded corner covers.
    Insets insets;
    /// Points kept free along the bottom, above `insets`, for a banner. It is kept from before the banner comes, so
    /// that nothing moves under a finger when it does; in points, so that it keeps its share of a resized window.
    float bannerSpace = 0;

private:
    Vec2i _size{1080, 1920};
};

} // namespace Engine
