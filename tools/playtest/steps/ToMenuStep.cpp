#include "app/shell/sequencing/TaskQueue.h"
#include "core/injection/Injector.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/graphics/CutOutMask.h"
#include "match/modes/BaseGameController.h"
#include "menu/landing/MainMenuScreen.h"
#include "menu/matchmaking/MatchmakingScreen.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "playtest/match/Matches.h"
#include "playtest/steps/Steps.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/special_offers/SpecialOfferScreen.h"

namespace Playtest {
namespace {

using namespace Engine;

/// How well the bot plays a match that is under way.
constexpr float MatchSkill = 1;
/// Longer than a match and all that follows it.
constexpr double Patience = Matches::LongestMatch + 120;
/// Far longer than any loading, matchmaking or animation that leaves nothing to tap: a game that stands still this
/// long with nothing to press has left the player stuck.
constexpr double StandStill = 30;
/// How much of what is readable a failure shows, to name the screen that the game is stuck on.
constexpr std::size_t TextsToName = 6;

/// What moves a player on from whatever stands between a match and the landing screen, in the order that a player
/// would choose: close, decline, collect, and only then carry on. A lost streak is given up, as is the pot of a
/// streak whose event has ended, a streak that reaches a node of its path is cashed out, and what an ended season
/// left is claimed.
const std::vector<Target>& GetWaysOn() {
    static const std::vector<Target> waysOn{
        Target::Text("CLOSE AD"), Target::Id("postponeButton"), Target::Id("skipButton"), Target::Text("NO, THANKS"),
        Target::Text("GIVE UP"),  Target::Text("COLLECT"),      Target::Text("CLAIM"),    Target::Text("CLAIM ALL"),
        Target::Text("CASH OUT"), Target::Text("LATER"),        Target::Text("GREAT!"),   Target::Text("OK"),
        Target::Text("GOT IT"),   Target::Id("continueButton"), Target::Text("CONTINUE"), Target::Text("Accept"),
    };
    return waysOn;
}

/// What takes a player back from a popup, a menu page or another tab, once nothing on the way forward is offered.
const std::vector<Target>& GetWaysBack() {
    static const std::vector<Target> waysBack{Target::Id("closeButton"), Target::Id("backButton")};
    return waysBack;
}

const Target* FindTappable(const std::vector<Target>& targets) {
    const auto found = std::ranges::find_if(targets, [](const Target& each) { return !each.FindObstacle(); });
    return found == targets.end() ? nullptr : &*found;
}

bool IsPlayReady() {
    const Ref<Main::MainMenuScreen> landing = Scenes::FindFirst<Main::MainMenuScreen>();
    if (!landing || !landing->IsOpened())
        return false;
    const Ref<Node> play = landing->GetNode().Find("playButton");
    return play && UiQuery::FindVisibleRect(*play) && !UiQuery::FindCover(*play) && UiQuery::IsEnabled(*play);
}

/// The shop pops its special offers up over the landing once it has started: the menu is not settled before that.
bool AreOffersSettled() {
    // The shop starts while its tab is closed.
    const Ref<Shop::UI::ShopMenuScreen> shop = Scenes::FindFirst<Shop::UI::ShopMenuScreen>(Inactive::Include);
    if (shop && !shop->HasCheckedSpecialOffers())
        return false;
    const Ref<Shop::UI::SpecialOfferScreen> offers = Scenes::FindFirst<Shop::UI::SpecialOfferScreen>();
    return !offers || !offers->IsOpened();
}

/// The popups that wait for the round's end, as a live event's first opening, come once the offers are done.
bool ArePopupsSettled() {
    const Ref<App::TaskQueue> queue = InjectionContainer::GetInjector().Get<App::TaskQueue>(App::PostRoundEndQueue);
    return !queue || queue->IsIdle();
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

/// Matchmaking ends in a match by itself; its Back would only undo the Play that brought it about.
bool IsMatchmaking() {
    const Ref<Main::MatchmakingScreen> matchmaking = Scenes::FindFirst<Main::MatchmakingScreen>();
    return matchmaking && matchmaking->IsOpened();
}

/// The next way back towards the landing screen: a close or back button, else the navigation bar's arena tab.
const Target* FindWayBack() {
    if (IsMatchmaking())
        return nullptr;
    if (const Target* wayBack = FindTappable(GetWaysBack()))
        return wayBack;
    static const Target arenaTab = Target::Id("mainTab");
    return !IsLandingOpen() && !arenaTab.FindObstacle() ? &arenaTab : nullptr;
}

/// All that is readable now, topmost first: when taps do not change it, they lead nowhere.
std::vector<std::string> ListWhatIsShown() {
    std::vector<std::string> texts;
    for (const UiQuery::ShownText& shown : UiQuery::ListTexts()) {
        if (shown.isInView)
            texts.push_back(fmt::format("\"{}\"", shown.text));
    }
    return texts;
}

std::string NameWhatIsShown() {
    const std::vector<std::string> texts = ListWhatIsShown();
    if (texts.empty())
        return "nothing readable";
    return fmt::format("{}", fmt::join(texts.begin(), texts.begin() + std::min(texts.size(), TextsToName), ", "));
}

} // namespace

void ReachLanding(Driver& driver, bool followsTutorials, const std::optional<Target>& stop) {
    const auto isThere = [followsTutorials, &stop] {
        if (stop)
            return stop->Find() != nullptr;
        return (IsPlayReady() && AreOffersSettled() && ArePopupsSettled()) ||
               (!followsTutorials && IsLandingOpen() && FindPointedAt());
    };
    const double frame = 1.0 / driver.GetFramesPerSecond();
    // Both count game time outside the matches that are played on the way, since taps too take frames. The game
    // stands still while it shows the same, whether or not something is tapped: a button that does nothing is no way.
    double waited = 0;
    double stoodStill = 0;
    while (!isThere()) {
        if (waited > Patience && stop)
            throw Failure{fmt::format("nothing on the way to the landing screen has shown {}", stop->Describe())};
        if (waited > Patience)
            throw Failure{fmt::format("the landing screen's Play cannot be pressed after {} s", Patience)};
        if (stoodStill > StandStill)
            throw Failure{fmt::format("nothing leads on to the landing screen's Play; shown: {}", NameWhatIsShown())};
        const std::int64_t frameBefore = Time::GetFrameCount();
        const std::vector<std::string> shownBefore = ListWhatIsShown();
        if (const Ref<Node> pointedAt = FindPointedAt()) {
            driver.Tap(UiQuery::GetTapPoint(*pointedAt));
        } else if (const Target* wayOn = FindTappable(GetWaysOn())) {
            // A popup may open over it meanwhile: then what there is to tap is looked at again.
            wayOn->TapUnlessBlocked(driver);
        } else if (IsMatchOn()) {
            // A match that a bot cannot end in that time has hung, and playing it again would only wait forever.
            if (!Matches::Autoplay(driver, MatchSkill, Matches::LongestMatch) && IsMatchOn())
                throw Failure{fmt::format("the match has not ended after {} s of play; shown: {}",
                                          Matches::LongestMatch, NameWhatIsShown())};
            driver.RunFrame();
            stoodStill = 0;
            continue;
        } else if (const Target* wayBack = FindWayBack()) {
            wayBack->TapUnlessBlocked(driver);
        } else {
            driver.RunFrame();
        }
        const double spent = static_cast<double>(Time::GetFrameCount() - frameBefore) * frame;
        waited += spent;
        stoodStill = ListWhatIsShown() == shownBefore ? stoodStill + spent : 0;
    }
}

void AddToMenuStep(StepRegistry& steps) {
    steps.Add("to-menu [TARGET]",
              "from wherever the game is, plays and taps through whatever comes until the landing screen's Play can be "
              "pressed, or only until TARGET is there",
              [](Driver& driver, const Step& step) {
                  ReachLanding(driver, true,
                               step.arguments.empty() ? std::nullopt : std::optional{Target{step.arguments[0]}});
              });
}

} // namespace Playtest
