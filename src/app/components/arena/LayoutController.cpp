/*
 * Sizes and places the arena's parts from the box's half extents on waking, then hides the glass
 * on start.
 */
#include "app/components/arena/LayoutController.h"

namespace App {

namespace {

constexpr float WallThickness = 2;
/// Far more than any arena, so that walls always meet.
constexpr float WallSpan = 100;

void Place(const Ref<Node>& part, Vec3 position, Vec3 scale) {
    // A template may leave out any part.
    if (!part)
        return;
    part->SetLocalPosition(position);
    part->SetLocalScale(scale);
}

} // namespace

void LayoutController::Awake() {
    Place(ground, {}, {2 * XZSize.x, 1, 2 * XZSize.y});
    Place(glassWall, {}, {2 * XZSize.x, Height, 2 * XZSize.y});

    // Moves each side wall's centre out by half its thickness, so that its inner face lies on the
    // arena's edge: a half width of 5 puts the centre at 6 and the faces at 5 and 7.
    const Vec3 middleOfWall = Vec3{XZSize.x, Height, XZSize.y} + WallThickness / 2;
    Place(wallLeft, {-middleOfWall.x, 0, 0}, {WallThickness, WallSpan, WallSpan});
    Place(wallRight, {middleOfWall.x, 0, 0}, {WallThickness, WallSpan, WallSpan});
    Place(wallBack, {0, 0, -middleOfWall.z}, {WallSpan, WallSpan, WallThickness});
    Place(wallFront, {0, 0, middleOfWall.z}, {WallSpan, WallSpan, WallThickness});
    Place(wallTop, {0, middleOfWall.y, 0}, {WallSpan, WallThickness, WallSpan});
}

void LayoutController::Start() {
    if (glassWall)
        glassWall->SetActive(false);
}

} // namespace App
