#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
void AddReportSteps(StepRegistry& steps) {
    steps.Add("screenshot FILE", "write a PNG",
              [](Driver& driver, const Step& step) { driver.Capture().SavePng(step.GetText(0)); });
    steps.Add("draw on|off", "draw and present every frame; off at first",
              [](Driver& driver, const Step& step) { driver.SetDrawing(step.GetSwitch(0, "on", "off")); });
    steps.Add("stats", "print what the frames since the last time have cost, as a line of JSON",
              [](Driver& driver, const Step&) { fmt::print("{}\n", driver.GetStats().TakeReport()); });
}

} // namespace Playtest
