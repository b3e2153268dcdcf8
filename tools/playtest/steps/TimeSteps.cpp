/*
 * Registers the script steps that deal with time: some run frames, others move the clocks without
 * any. Each handler reads its argument from the step by index, and a failed check ends in a thrown
 * Failure.
 */
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

// Focus goes before the pause and comes back after it, so the clock jumps while the game is
// paused. The one frame at the end runs the resumed game on the new time before the next step.
void SendToBackground(Driver& driver, const Step& step) {
    const double seconds = step.GetSeconds(0);
    Application& application = Application::Get();
    System<Input>().CancelTouches();
    application.SetFocused(false);
    application.SetPaused(true);
    Runtime::Get().Settle();
    Clock::Advance(seconds);
    application.SetPaused(false);
    application.SetFocused(true);
    driver.RunFrame();
}

void JumpClock(Driver&, const Step& step) {
    // Otherwise it would be chance whether the backend answers a request before the jump or after.
    Runtime::Get().Settle();
    Clock::Advance(step.GetSeconds(0));
}

void CheckTimeSinceBoot(Driver& driver, const Step& step) {
    const double bound = step.GetSeconds(0);
    // A time equal to the bound passes. With a bound of 20, 20.04 fails, though the message rounds
    // both to 20.0.
    if (const double seconds = driver.GetSecondsSinceBoot(); seconds > bound)
        throw Failure{fmt::format("{:.1f} s have passed since the boot, more than {:.1f}", seconds, bound)};
}

} // namespace

void AddTimeSteps(StepRegistry& steps) {
    steps.Add("wait SECONDS", "let the game run",
              [](Driver& driver, const Step& step) { driver.Wait(step.GetSeconds(0)); });
    steps.Add("fps COUNT", "that many frames a second from here on; 60 at first", [](Driver& driver, const Step& step) {
        // The cast drops any fraction: 59.9 becomes 59.
        driver.SetFramesPerSecond(static_cast<int>(step.GetNumber(0, 5, 240)));
    });
    steps.Add("clock +SECONDS", "all clocks jump, with no frames", JumpClock);
    steps.Add("background SECONDS", "pause, such a jump, resume", SendToBackground);
    steps.Add("since-boot-at-most SECONDS", "fail if the game's clock has run longer than that since the boot",
              CheckTimeSinceBoot);
}

} // namespace Playtest
