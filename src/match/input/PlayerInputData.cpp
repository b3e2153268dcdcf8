/*
 * Decides whether a finger's movement counts as a swipe, and turns it into a direction on the
 * ground.
 */
#include "match/input/PlayerInputData.h"

#include "app/Prelude.h"
#include "app/configs/GameConfigs.h"
#include "engine/platform/window/Display.h"
#include "match/Ground.h"

namespace Game {

namespace {

constexpr float ReferenceWidth = 1080;

} // namespace

bool PlayerInputData::IsSwipeEnabled(const App::GameConfigs* configs) {
    return configs && configs->GetSettings().swipeEnabled;
}

std::optional<Vec3> PlayerInputData::GetSwipeDirection(Vec2 movement, const App::GameConfigs* configs) const {
    const float displayScale = static_cast<float>(System<Display>().GetSize().x) / ReferenceWidth;
    // On a display 540 wide the scale is 0.5, so a minimum of 350 becomes 175 pixels, and a
    // movement of exactly 175 is still too short.
    if (glm::length(movement) <= MinSwipeMagnitude * displayScale || !IsSwipeEnabled(configs))
        return {};
    return Math::Normalized(Ground::FromScreen(movement));
}

} // namespace Game
