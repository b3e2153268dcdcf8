#pragma once

#include "engine/render/sprites/Sprite.h"

#include <span>
#include <string>
#include <vector>

namespace Rewards {

/// A picture that stands for any item of a kind, such as gear yet to be drawn, and the file that sets it.
struct GenericIcon {
    std::string where;
    const Engine::Sprite* icon = nullptr;
};

/// Adds a line for each item that an offer, a pack or a reward would show with a picture not its own: each piece of
/// gear, chest, currency, costume, trail and smash effect has an icon, no two of them share one, and none of
/// `generics` is one of theirs.
void CheckRewardIcons(std::vector<std::string>& problems, std::span<const GenericIcon> generics);

} // namespace Rewards
