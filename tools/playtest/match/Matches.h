#pragma once

#include "match/modes/ModeData.h"
#include "playtest/Driver.h"

/// Getting into matches and through them, for the steps that do.
namespace Playtest::Matches {

/// Gives the player the trophies of somebody halfway through that tour, and the gear that is typical by then.
void ReachTour(Driver& driver, const std::string& tourId);

/// Prepares a campaign match of that mode as the menu would, and returns once its scene is up.
void Start(Driver& driver, const std::string& modeId, bool offersRespawn = false);

/// A bot plays until the match is decided or the player is offered a respawn, or for that many seconds if that is
/// sooner. False if the time ran out. `afterFrame` may be empty.
bool Autoplay(Driver& driver, float skill, double seconds, const std::function<void()>& afterFrame = {});

/// A match that takes longer has hung.
inline constexpr double LongestMatch = 600;

} // namespace Playtest::Matches
