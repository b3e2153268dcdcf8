#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/graphics/CutOutMask.h"
#include "match/modes/BaseGameController.h"
#include "menu/landing/MainMenuScreen.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "playtest/match/Matches.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

/// How well the bot plays a match that is under way.
constexpr float MatchSkill = 1;
/// Longer than a match and all that follows it.
constexpr double Patience = Matches::LongestMatch + 120;

/// What moves a player on from whatever stands between a match and the landing screen, in the order that a player
/// would choose: close, decline, collect, and only then carry on.
const std::vector<Target>& GetWaysOn() {
    static const std::vector<Target> waysOn{
        Target::Text("CLOSE AD"), Target::Id("postponeButton"), Target::Id("skipButton"), Target::Text("COLLECT"),
        Target::Text("LATER"),    Target::Text("GREAT!"),       Target::Text("OK"),       Target::Id("continueButton"),
        Target::Text("CONTINUE"), Target::Text("Accept"),
    };
    return waysOn;
}

bool IsPlayReady() {
    const Ref<Main::MainMenuScreen> landing = Scenes::FindFirst<Main::MainMenuScreen>();
    if (!landing || !landing->IsOpened())
        return false;
    const Ref<Node> play = landing->GetNode().Find("playButton");
    return play && UiQuery::FindVisibleRect(*play) && !UiQuery::FindCover(*play) && UiQuery::IsEnabled(*play);
}

bool IsMatchOn() {
    const Ref<Game::BaseGameController> match = Scenes::FindFirst<Game::BaseGameController>();
    return match && !match->IsOver();
}

/// A menu tutorial dims everything but what it points at.
Ref<Node> FindPointedAt() {
    for (const Ref<CutOutMask>& mask : Scenes::FindAll<CutOutMask>()) {
        if (mask->GetNode().IsActiveInHierarchy() && mask->target && !UiQuery::FindCover(mask->target->GetNode()))
            return &mask->target->GetNode();
    }
    return nullptr;
}

bool IsLandingOpen() {
    const Ref<Main::MainMenuScreen> landing = Scenes::FindFirst<Main::MainMenuScreen>();
    return landing && landing->IsOpened();
}

} // namespace

void ReachLanding(Driver& driver, bool followsTutorials) {
    const auto isThere = [followsTutorials] {
        return IsPlayReady() || (!followsTutorials && IsLandingOpen() && FindPointedAt());
    };
    for (double waited = 0; !isThere(); waited += 1.0 / driver.GetFramesPerSecond()) {
        if (waited > Patience)
            throw Failure{fmt::format("the landing screen's Play cannot be pressed after {} s", Patience)};
        if (const Ref<Node> pointedAt = FindPointedAt()) {
            driver.Tap(UiQuery::GetTapPoint(*pointedAt));
        } else if (const auto wayOn =
                       std::ranges::find_if(GetWaysOn(), [](const Target& each) { return !each.FindObstacle(); });
                   wayOn != GetWaysOn().end()) {
            wayOn->Tap(driver);
        } else if (IsMatchOn()) {
            Matches::Autoplay(driver, MatchSkill, Matches::LongestMatch);
            driver.RunFrame();
        } else {
            driver.RunFrame();
        }
    }
}

void AddToMenuStep(StepRegistry& steps) {
    steps.Add("to-menu",
              "from wherever the game is, plays and taps through whatever comes until the landing screen's Play can be "
              "pressed",
              [](Driver& driver, const Step&) { ReachLanding(driver); });
}

} // namespace Playtest
