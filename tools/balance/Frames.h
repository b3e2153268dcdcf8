#pragma once

#include "app/Prelude.h"

namespace Playtest {
class Driver;
}

namespace Balance::Frames {

/// From now on frames are the driver's: it finishes the backend's requests and background work between them.
void Use(Playtest::Driver& driver);
/// Steps the game at 60 frames a second, as a phone would.
void Run(double seconds);
/// Steps until `done`, and throws, naming `what`, when that takes longer than `seconds` of game time.
void RunUntil(const std::function<bool()>& done, std::string_view what, double seconds = 60);

} // namespace Balance::Frames
