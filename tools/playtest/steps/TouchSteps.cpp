/*
 * Registers the script steps that stand in for a player's fingers and keys. Touches go through the
 * Driver, at a point that a Target yields or that the script gives as fractions of the display.
 * Text and keys go straight to the Input system, followed by a frame.
 */
#include "engine/input/Input.h"
#include "engine/platform/window/Display.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Scripts count from the top left, as a screenshot is read.
Vec2 ReadPosition(const Step& step, std::size_t first) {
    // The vertical fraction is flipped because the result counts from the bottom: on a 1000 by
    // 2000 display, 0.25 0.1 becomes (250, 1800).
    const Vec2 fraction{step.GetNumber(first, 0, 1), 1 - step.GetNumber(first + 1, 0, 1)};
    return fraction * Vec2{System<Display>().GetSize()};
}

void Drag(Driver& driver, const Step& step) {
    driver.Drag(ReadPosition(step, 0), ReadPosition(step, 2), step.GetSeconds(4));
}

// A player who has seen the button appear touches where it was, without aiming again: whatever has moved there since
// takes the touch.
void TapLater(Driver& driver, const Step& step) {
    const Vec2 point = Target{step.arguments[0]}.Aim(driver);
    driver.Wait(step.GetSeconds(1));
    driver.Tap(point);
}

void Type(Driver& driver, const Step& step) {
    // An empty result means that typing can start; otherwise the text says what is still being
    // waited for.
    driver.WaitUntilClear([]() -> std::optional<std::string> {
        return UiQuery::IsTextInputFocused() ? std::nullopt : std::optional{"no text field has the focus"};
    });
    const std::string& text = step.GetText(0);
    const bool submits = text.ends_with('\n');
    // The final newline is cut off and sent as a key instead: "ab\n" types ab, then presses Enter.
    // Only the last one counts, so earlier newlines stay in the text.
    System<Input>().Type(text.substr(0, text.size() - (submits ? 1 : 0)));
    if (submits)
        System<Input>().PressKey(Key::Enter);
    driver.RunFrame();
}

void Press(Driver& driver, const Step& step) {
    const std::string& name = step.GetText(0);
    if (name != "escape" && name != "back")
        throw Failure{fmt::format("there is no key '{}' to press: escape or back", name)};
    // The check above leaves just two names, so whatever is not escape is back.
    System<Input>().PressKey(name == "escape" ? Key::Escape : Key::Back);
    driver.RunFrame();
}

} // namespace

void AddTouchSteps(StepRegistry& steps) {
    steps.Add("tap TARGET", "touch it, once it is in view, enabled and uncovered",
              [](Driver& driver, const Step& step) { Target{step.arguments[0]}.Tap(driver); });
    steps.Add("tap-later TARGET SECONDS",
              "touch where it stood once it was ready to tap, that long later, not aimed again", TapLater);
    steps.Add("drag X Y X Y SECONDS", "move a finger from one place to another", Drag);
    steps.Add("type \"text\"", "type into the focused field; a \\n at the end presses Enter", Type);
    steps.Add("press escape|back", "the desktop's Esc, or the phone's back button", Press);
}

} // namespace Playtest
