#pragma once

#include "playtest/Target.h"
#include "playtest/steps/StepRegistry.h"

namespace Playtest {

void AddTouchSteps(StepRegistry& steps);
void AddCheckSteps(StepRegistry& steps);
void AddTimeSteps(StepRegistry& steps);
void AddBackendSteps(StepRegistry& steps);
void AddDebugSteps(StepRegistry& steps);
void AddMatchSteps(StepRegistry& steps);
void AddMonkeyStep(StepRegistry& steps);
void AddOnboardStep(StepRegistry& steps);
void AddReportSteps(StepRegistry& steps);
void AddToMenuStep(StepRegistry& steps);
void AddSaveSteps(StepRegistry& steps);
void AddDamageSteps(StepRegistry& steps);

/// What `to-menu` does, for steps that end at the menu too. Without `followsTutorials` it stops at the landing screen
/// as soon as a menu tutorial points at something there, and leaves that to the script. With `stop` it ends once that
/// is shown, wherever on the way.
void ReachLanding(Driver& driver, bool followsTutorials = true, const std::optional<Target>& stop = std::nullopt);

inline StepRegistry MakeAllSteps() {
    StepRegistry steps;
    AddTouchSteps(steps);
    AddCheckSteps(steps);
    AddTimeSteps(steps);
    AddBackendSteps(steps);
    AddDebugSteps(steps);
    AddMatchSteps(steps);
    AddMonkeyStep(steps);
    AddOnboardStep(steps);
    AddReportSteps(steps);
    AddToMenuStep(steps);
    AddSaveSteps(steps);
    AddDamageSteps(steps);
    return steps;
}

} // namespace Playtest
