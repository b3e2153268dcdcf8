#pragma once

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
    return steps;
}

} // namespace Playtest
