#pragma once

#include "playtest/Options.h"
#include "playtest/script/Script.h"
#include "playtest/steps/StepRegistry.h"

namespace Playtest {

/// Launches the game, plays the script and quits. Throws `Failure`, naming the line, if a step fails or the game logs
/// an error that the script has not allowed.
void Play(const Script& script, const Options& options, const StepRegistry& steps);

} // namespace Playtest
