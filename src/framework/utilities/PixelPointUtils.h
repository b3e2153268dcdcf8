#pragma once

#include "engine/base/Math.h"

/// Between pixels and the points in which banners are measured, 160 to the inch.
namespace VornGames::Framework::Common::PixelPointUtils {

/// A point is always a whole number of pixels.
Engine::Vec2 GetPixelsFromPoints(int width, int height);
bool IsTablet();
/// A height in pixels, in the units of a canvas that is `canvasHeight` tall.
float HeightForCanvas(float canvasHeight, float height);

} // namespace VornGames::Framework::Common::PixelPointUtils
