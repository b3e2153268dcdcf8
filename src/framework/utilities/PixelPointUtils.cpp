/*
 * Converts sizes by the display's density and height, and tells tablets from phones by shape and
 * diagonal. Where the display reports no density, `GetDpi` falls back to a usual one, which also
 * keeps the division in `IsTablet` from being by zero.
 */
#include "framework/utilities/PixelPointUtils.h"

#include "engine/platform/window/Display.h"
#include "engine/runtime/Runtime.h"

namespace VornGames::Framework::Common::PixelPointUtils {

using namespace Engine;

namespace {

float GetDpi() {
    constexpr float Usual = 163;
    const float dpi = System<Display>().GetDpi();
    return dpi > 0 ? dpi : Usual;
}

} // namespace

Vec2 GetPixelsFromPoints(int width, int height) {
    constexpr float PointsPerInch = 160;
    // At least 1, or a banner would have no size in a very small window.
    const float scale = std::max(1.0f, std::nearbyint(std::nearbyint(GetDpi()) / PointsPerInch));
    // At 420 dpi, 420 / 160 is 2.625 and rounds to 3, so 320 by 50 points become 960 by 150
    // pixels.
    return scale * Vec2{width, height};
}

bool IsTablet() {
    constexpr float LeastDiagonalInches = 6.5f;
    const Vec2i size = System<Display>().GetSize();
    const bool isSquarish = std::max(size.x, size.y) < 2 * std::min(size.x, size.y);
    // A screen of 1536 by 2048 at 264 dpi measures 2560 / 264, about 9.7 inches, and counts as a
    // tablet.
    return isSquarish && glm::length(Vec2{size}) / GetDpi() >= LeastDiagonalInches;
}

float HeightForCanvas(float canvasHeight, float height) {
    return canvasHeight / static_cast<float>(System<Display>().GetSize().y) * height;
}

} // namespace VornGames::Framework::Common::PixelPointUtils
