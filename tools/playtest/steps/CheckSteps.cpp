#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {

void AddCheckSteps(StepRegistry& steps) {
    steps.AddSetup("allow-error \"text\"", "errors that contain this text do not fail the run",
                   [](Driver& driver, const Step& step) { driver.GetErrors().Allow(step.GetText(0)); });
}

} // namespace Playtest
