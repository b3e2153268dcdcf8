#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "playtest/steps/Steps.h"

namespace Playtest {

void AddCheckSteps(StepRegistry& steps) {
    steps.Add("expect TARGET", "wait for it to be there",
              [](Driver& driver, const Step& step) { Target{step.arguments[0]}.Expect(driver); });
    steps.Add("expect-no TARGET", "wait for it to be gone",
              [](Driver& driver, const Step& step) { Target{step.arguments[0]}.ExpectGone(driver); });
    steps.AddSetup("allow-error \"text\"", "errors that contain this text do not fail the run",
                   [](Driver& driver, const Step& step) { driver.GetErrors().Allow(step.GetText(0)); });
}

} // namespace Playtest
