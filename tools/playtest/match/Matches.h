#pragma once

#include "playtest/Driver.h"
#include "world/modes/ModeData.h"

namespace Challenges {
struct ChallengeData;
}

/// Getting into matches and through them, for the steps that do.
namespace Playtest::Matches {

/// Gives the player the trophies of somebody halfway through that tour, and the gear that is typical by then.
void ReachTour(Driver& driver, const std::string& tourId);

/// The player's trophies, which choose the tour and how strong its opponents are; setting them tells the trophy road.
float GetTrophies();
void SetTrophies(Driver& driver, float trophies);

/// Prepares a campaign match of that mode as the menu would, and returns once its scene is up.
void Start(Driver& driver, const std::string& modeId, bool offersRespawn = false);

/// Prepares the next match on that challenge's path as its Play button and the matchmaking after it do, with the
/// tickets it costs given, and returns once its scene is up. The result of the match before is shown first, as the
/// hub shows it, and a path that is done starts again from its first match. Fails for a challenge that no running
/// event offers.
void StartChallenge(Driver& driver, const Challenges::ChallengeData& challenge);

/// A bot plays until the match is decided, the player is offered a respawn or `isDone` says so (when given), or for
/// that many seconds if that is sooner. False if the time ran out. `afterFrame` may be empty.
bool Autoplay(Driver& driver, float skill, double seconds, const std::function<void()>& afterFrame = {},
              const std::function<bool()>& isDone = {});

/// The player serves whenever it must and otherwise stands in the ball's way, until it is knocked out or the match is
/// decided. It fails after `LongestMatch`.
void StandInTheWay(Driver& driver);

/// Gives the player's agent, or every computer agent, that ability with a full meter, and lets a bot of that skill play
/// until one of them has fired it.
void FireAbility(Driver& driver, bool byPlayer, const std::string& abilityId, float skill);

/// A bot of that skill plays until a pick-up of that kind (its type's name) has been taken, by whoever. The pick-ups
/// come and go in their own time.
void TakePickUp(Driver& driver, const std::string& kind, float skill);

/// A match that takes longer has hung.
inline constexpr double LongestMatch = 600;

} // namespace Playtest::Matches
