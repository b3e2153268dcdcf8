/*
 * Fits the picture into a given space and converts between its pixels and a phone's points.
 */
#include "engine/platform/window/Display.h"

namespace Engine {

// A space of 1920x1080 gives 810x1080, the widest shape; 1000x3000 gives 1000x2333, the tallest.
Vec2i Display::FitPicture(Vec2i space) {
    const int width = std::min(space.x, space.y * 3 / 4);
    const int height = std::min(space.y, space.x * 21 / 9);
    return glm::max(Vec2i{width, height}, Vec2i{1});
}

float Display::GetDpi() const {
    constexpr float PhoneHeightInInches = 4.6f;
    return static_cast<float>(_size.y) / PhoneHeightInInches;
}

float Display::GetPixelsPerPoint() const {
    constexpr float PointsPerInch = 160;
    return GetDpi() / PointsPerInch;
}

Rect Display::GetSafeArea() const {
    const Vec2 min{insets.left, insets.bottom + std::round(bannerSpace * GetPixelsPerPoint())};
    // Insets larger than the picture give an empty area, not a negative one.
    return {min, glm::max(min, Vec2{_size} - Vec2{insets.right, insets.top})};
}

} // namespace Engine
