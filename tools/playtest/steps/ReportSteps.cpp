/*
 * Adds the steps that show a script's author the state of the run, as a picture, as texts or as
 * frame costs, and the one that switches drawing. Texts and costs go to standard output among the
 * other steps' lines, so the texts are headed by the step's place in the script.
 */
#include "engine/ui/UiQuery.h"
#include "engine/ui/controls/Control.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

void PrintTexts(Driver&, const Step& step) {
    fmt::print("texts at {}\n", step.place);
    for (const UiQuery::ShownText& shown : UiQuery::ListTexts()) {
        if (!shown.isInView)
            continue;
        // A script wants the id of a button, not that of its caption.
        const Ref<Control> control = shown.node->GetComponentInParent<Control>();
        // The debug format quotes and escapes the text, so one with a line break still takes a
        // single line.
        fmt::print("  {:?}  #{}\n", shown.text, control ? control->GetNode().name : shown.node->name);
    }
}

} // namespace

void AddReportSteps(StepRegistry& steps) {
    steps.Add("screenshot FILE", "write a PNG",
              [](Driver& driver, const Step& step) { driver.Capture().SavePng(step.GetText(0)); });
    steps.Add("texts", "print what is readable now, topmost first", PrintTexts);
    steps.Add("draw on|off", "draw and present every frame; off at first",
              [](Driver& driver, const Step& step) { driver.SetDrawing(step.GetSwitch(0, "on", "off")); });
    steps.Add("stats", "print what the frames since the last time have cost, as a line of JSON",
              [](Driver& driver, const Step&) { fmt::print("{}\n", driver.GetStats().TakeReport()); });
}

} // namespace Playtest
