#include "core/injection/BindingScope.h"
#include "engine/platform/window/Display.h"
#include "engine/scene/Scenes.h"
#include "match/modes/BaseGameController.h"
#include "menu/tutorial/screens/TutorialScreen.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "playtest/match/Matches.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

/// What a stranger would do with the joystick: push it well over to one side, and hold it there.
constexpr Vec2 StickFrom{0.5f, 0.25f};
constexpr Vec2 StickTo{0.85f, 0.25f};
constexpr double StickHold = 1;
/// Between two swings, so that the cooldown of the first is over.
constexpr double SwingPause = 0.4;
/// How well the new player returns the ball to the dummy, from 0 to 1.
constexpr float TutorialSkill = 0.8f;
constexpr float FirstMatchSkill = 1;

Vec2 ToPixels(Vec2 fromBottomLeft) {
    return fromBottomLeft * Vec2{System<Display>().GetSize()};
}

bool IsShown(std::string_view id) {
    return static_cast<bool>(Target::Id(id).Find());
}

void WaitFor(Driver& driver, const char* what, const std::function<bool()>& condition) {
    driver.WaitUntilClear(
        [&] { return condition() ? std::nullopt : std::optional{fmt::format("there is no {}", what)}; });
}

/// With the backend up, loading waits for the terms; without, it goes on to the tutorial.
void AcceptTerms(Driver& driver) {
    const Target accept = Target::Text("Accept");
    WaitFor(driver, "terms or tutorial", [&] { return accept.Find() || Scenes::FindFirst<Main::TutorialScreen>(); });
    if (accept.Find()) {
        accept.Tap(driver);
        Target::Screen("MessageBox").ExpectGone(driver);
    }
}

/// The privacy choices come when the configuration could not be had from the backend; a stranger accepts them all.
void AcceptPrivacyChoices(Driver& driver) {
    WaitFor(driver, "privacy choices or tutorial",
            [] { return IsShown("acceptButton") || Scenes::FindFirst<Main::TutorialScreen>(); });
    if (IsShown("acceptButton"))
        Target::Id("acceptButton").Tap(driver);
}

void PlayTutorial(Driver& driver) {
    WaitFor(driver, "steering lesson", [] { return IsShown("interactiveMoveView"); });
    while (IsShown("interactiveMoveView"))
        driver.Drag(ToPixels(StickFrom), ToPixels(StickTo), StickHold);

    WaitFor(driver, "swinging lesson", [] { return IsShown("interactiveReleaseView"); });
    while (IsShown("interactiveReleaseView")) {
        driver.Tap(ToPixels(StickFrom));
        driver.Wait(SwingPause);
    }

    WaitFor(driver, "dummy", [] { return IsShown("tutorialCounter"); });
    Matches::Autoplay(driver, TutorialSkill, Driver::Patience, {}, [] { return IsShown("continueButton"); });
    Target::Id("continueButton").Tap(driver);
}

void PlayFirstMatch(Driver& driver) {
    WaitFor(driver, "first match", [] { return static_cast<bool>(Scenes::FindFirst<Game::BaseGameController>()); });
    if (!Matches::Autoplay(driver, FirstMatchSkill, Matches::LongestMatch))
        throw Failure{fmt::format("the first match is still on after {} s", Matches::LongestMatch)};
}

void Onboard(Driver& driver, const Step& step) {
    const bool leavesMenuTutorials = !step.arguments.empty();
    if (leavesMenuTutorials && step.GetText(0) != "menu-tutorials")
        throw Failure{"expected menu-tutorials"};
    AcceptTerms(driver);
    AcceptPrivacyChoices(driver);
    PlayTutorial(driver);
    PlayFirstMatch(driver);
    ReachLanding(driver, !leavesMenuTutorials);
}

} // namespace

void AddOnboardStep(StepRegistry& steps) {
    steps.Add("onboard [menu-tutorials]",
              "from a first launch through terms, privacy choices, tutorial and first match to the menu, all by touch; "
              "there, stops at "
              "the first menu tutorial if asked, or else follows them until Play can be pressed",
              Onboard);
}

} // namespace Playtest
