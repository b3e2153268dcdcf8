/*
 * Brings the game into a wanted state and has a bot play matches in it. Reaching a tour and
 * starting a match first wait for loading to end, then change saves and scenes through the game's
 * own services, and wait again for the effect. Start and StartChallenge return once the old scene
 * is gone and an agent manager is bound; Autoplay, StandInTheWay, FireAbility and TakePickUp go on
 * from there, all through Play. Autoplay reports running out of time by returning false, which the
 * other three turn into a Failure.
 */
#include "playtest/match/Matches.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "challenges/ChallengesService.h"
#include "challenges/DailyChallengeService.h"
#include "challenges/TimedChallengeService.h"
#include "combat/gear/GearSave.h"
#include "core/currency/CurrencySave.h"
#include "core/injection/BindingScope.h"
#include "engine/scene/Scenes.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/modes/BaseGameController.h"
#include "match/pickups/BallPickUp.h"
#include "menu/campaign/Campaign.h"
#include "playtest/match/Bot.h"
#include "playtest/script/Step.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/simulator/ProgressionSimulator.h"

namespace Playtest::Matches {

namespace {

using namespace Game;

template <class T>
Ref<T> Get() {
    return BindingScope::Get<T>();
}

// The driver wants the obstacle rather than the condition: nothing means go on, and a sentence
// says what is still lacking. The words passed in have to fit after "there is no".
void WaitFor(Driver& driver, const char* what, const std::function<bool()>& condition) {
    driver.WaitUntilClear(
        [&] { return condition() ? std::nullopt : std::optional{fmt::format("there is no {}", what)}; });
}

void WaitForLoading(Driver& driver) {
    WaitFor(driver, "scene to start from", [] {
        const auto isEntry = [](const Ref<Scene>& scene) {
            return scene->GetName() == VornGames::Framework::EntrySceneName;
        };
        return Get<Main::Campaign>() && std::ranges::none_of(Scenes::GetLoaded(), isEntry);
    });
}

int GetTrophiesHalfwayThrough(const Main::TourData* tour) {
    constexpr int IntoTheLastTour = 200;

    const auto getStart = [](const Main::TourData* each) {
        const auto* unlock = Get<Progression::RewardPathUnlockInfo>()->GetTourUnlockInfo(each);
        return unlock ? unlock->TrophyRequirement : 0;
    };
    const auto& tours = Assets::Get<Main::TourDatabase>().Tours;
    const auto found = std::ranges::find(tours, tour);
    if (found == tours.end())
        throw Failure{"there is no such tour"};
    // With starts at 400 and 1000 the first tour gives 700. The last tour has no next one, so it
    // gets 200 past its own start; found[1] is read only when a next one exists.
    return found + 1 == tours.end() ? getStart(tour) + IntoTheLastTour : (getStart(tour) + getStart(found[1])) / 2;
}

void WearTypicalGear(int trophies) {
    const Ref<Combat::GearSave> save = Get<Combat::GearSave>();
    for (const auto& [gear, level] : Get<Combat::ProgressionSimulator>()->GetTypicalGear(trophies)) {
        save->AddGearCopies(gear->Id, 1);
        // Only the missing levels are added: a typical 5 over a saved 3 adds 2, and over a saved 7
        // adds 0, so gear is never lowered.
        save->IncreaseGearLevel(gear->Id, std::max(0, level - save->GetGearEntrySave(gear->Id).Level));
        save->EquipGear(*gear);
    }
}

} // namespace

void ReachTour(Driver& driver, const std::string& tourId) {
    WaitForLoading(driver);
    const int trophies = GetTrophiesHalfwayThrough(Assets::Find<Main::TourData>(tourId));
    SetTrophies(driver, trophies);
    WearTypicalGear(trophies);
}

float GetTrophies() {
    return Get<CurrencySave>()->GetValue(Assets::Get<CurrencyDatabase>().Trophy()->Uid);
}

void SetTrophies(Driver& driver, float trophies) {
    const Ref<CurrencySave> currencies = Get<CurrencySave>();
    const std::string& uid = Assets::Get<CurrencyDatabase>().Trophy()->Uid;
    if (currencies->GetValue(uid) == trophies)
        return;
    // The save takes a difference, not a total: 250 wanted with 400 held changes it by -150.
    currencies->ChangeCurrency(uid, trophies - currencies->GetValue(uid), "debug");

    const auto unlocks = Get<Progression::RewardPathUnlockInfo>();
    // Start reads the last unlocked tour, so the unlocks have to catch up before this returns.
    unlocks->UpdateInfos();
    WaitFor(driver, "news of the unlocks", [&] { return !unlocks->IsInvalidated(); });
}

void Start(Driver& driver, const std::string& modeId, bool offersRespawn) {
    const ModeData* mode = Assets::Get<ModeDatabase>().GetModeById(modeId);
    if (!mode)
        throw Failure{fmt::format("there is no mode {}", modeId)};
    WaitForLoading(driver);

    Get<PlayerSave>()->ChangeMode(mode->Id);
    Get<GameInfo>()->Clear();
    Get<Main::Campaign>()->PrepareMatch(*Get<Progression::RewardPathUnlockInfo>()->GetLastTourUnlocked());
    // Set after Clear and PrepareMatch, so that neither can overwrite it.
    Get<GameInfo>()->RespawnWithAd = offersRespawn;

    // The reference turns empty when the old scene is destroyed. Waiting for that as well keeps an
    // agent manager of the scene being left from passing for the new match.
    const Ref<Scene> previous = &Scenes::GetActive();
    Get<SceneLoader>()->ChangeScene(mode->Scene);
    WaitFor(driver, "match", [&] { return !previous && Get<AgentManager>(); });
}

namespace {

/// A timed challenge's event may be handed over ahead of its start, and plays only once it has started; a day's
/// challenge plays until its day is over.
bool IsOnOffer(const Challenges::ChallengesService& challenges, const Challenges::ChallengeData& challenge) {
    using enum Challenges::ChallengeType;
    if (challenges.GetSaveId(challenge).empty())
        return false;
    if (challenge.Type == Daily)
        return Get<Challenges::DailyChallengeService>()->TimeLeft().count() > 0;
    const Ref<Challenges::TimedChallengeService> timed = Get<Challenges::TimedChallengeService>();
    // Only a timed challenge has an event to look up; for other types info stays null, so one that
    // is neither daily, timed nor permanent is not on offer.
    const auto* info = challenge.Type == Timed ? timed->GetEventInfo(challenge.ChallengeId) : nullptr;
    return challenge.Type == Permanent || (info && info->IsPlayable());
}

/// As the hub does once the player is back from a challenge's match: until its result is shown, no match may start.
void ShowChallengeResult(Driver& driver, Challenges::ChallengesService& challenges) {
    challenges.OnChallengesScreenOpened();
    const std::optional<GameResult> result = challenges.GetResultToShow();
    if (!result)
        return;
    // The task is kept here while the driver runs frames, since the condition reads it until it is
    // done.
    Task<> showing = *result == GameResult::Win ? challenges.ProcessWin() : challenges.ProcessLoss();
    WaitFor(driver, "challenge's result shown", [&] { return showing.IsDone(); });
}

} // namespace

void StartChallenge(Driver& driver, const Challenges::ChallengeData& challenge) {
    WaitForLoading(driver);
    const Ref<Challenges::ChallengesService> challenges = Get<Challenges::ChallengesService>();
    // The formatted text is a temporary, but it lives until the whole call returns, which covers
    // the wait.
    WaitFor(driver, fmt::format("running event of {}", challenge.ChallengeId).c_str(),
            [&] { return IsOnOffer(*challenges, challenge); });
    ShowChallengeResult(driver, *challenges);
    if (challenge.Type != Challenges::ChallengeType::Daily && !challenges->GetRewardForChallenge(challenge))
        Get<Challenges::ChallengesSave>()->ResetSave();

    const std::string& ticket = Assets::Get<CurrencyDatabase>().Ticket()->Uid;
    // Adds the full number required to whatever is held, so that a lack of tickets cannot stop the
    // start.
    Get<CurrencySave>()->ChangeCurrency(ticket, static_cast<float>(challenge.TicketRequired), "debug");
    // What the menu leaves behind once the last match's result is in.
    Get<GameInfo>()->Clear();
    challenges->OnPlayClicked(challenge);
    if (Get<GameInfo>()->GameModeTrigger != GameModeTrigger::Challenges)
        throw Failure{fmt::format("{} does not start", challenge.ChallengeId)};
    const Ref<Scene> previous = &Scenes::GetActive();
    challenges->LoadMatch();
    WaitFor(driver, "match", [&] { return !previous && Get<AgentManager>(); });
}

namespace {

/// Plays with that bot until the match is decided, the player is offered a respawn or, if asked, knocked out at all,
/// or `isDone` says so; false if the seconds ran out first.
bool Play(Driver& driver, Bot& bot, double seconds, const std::function<void()>& afterFrame,
          const std::function<bool()>& isDone, bool untilKnockOut = false) {
    WaitFor(driver, "match to play", [] { return Get<AgentManager>() && Get<AgentManager>()->Current; });
    const Ref<AgentController> player = Get<AgentManager>()->Current;
    // The tutorial has none, and is over when its scene is.
    const Ref<BaseGameController> match = Scenes::FindFirst<BaseGameController>();
    const Ref<GameInfo> gameInfo = Get<GameInfo>();

    // The limit is counted in frames, not in time on the machine: 2.5 seconds at 60 frames per
    // second are 150 passes.
    for (auto frames = std::llround(seconds * driver.GetFramesPerSecond()); frames > 0; --frames) {
        // The player is tested first, as its reference turns empty with its scene and the later
        // tests read it. A knock-out ends the play only when a respawn is on offer or
        // untilKnockOut is set.
        if (!player || (match && match->IsOver()) ||
            ((gameInfo->RespawnWithAd || untilKnockOut) && !player->IsAlive()) || (isDone && isDone()))
            return true;
        // The bot touches the screen before the frame that handles the touch, and afterFrame sees
        // the result.
        bot.Act(*player);
        driver.RunFrame();
        if (afterFrame)
            afterFrame();
    }
    return false;
}

/// From a copy, so that the game's own draws are the same with a bot as without.
std::uint64_t DrawBotSeed() {
    // Two bots made with no shared draw between them therefore get the same seed.
    return Random{Random::Shared()}.NextBits();
}

} // namespace

bool Autoplay(Driver& driver, float skill, double seconds, const std::function<void()>& afterFrame,
              const std::function<bool()>& isDone) {
    Bot bot{skill, DrawBotSeed()};
    return Play(driver, bot, seconds, afterFrame, isDone);
}

void StandInTheWay(Driver& driver) {
    // Skilled, so that its serves are good ones and each comes straight back.
    Bot bot{0.9f, DrawBotSeed(), false};
    // No callbacks are passed; the last argument ends the play at the knock-out even where no
    // respawn is offered.
    if (!Play(driver, bot, LongestMatch, {}, {}, true))
        throw Failure{fmt::format("the player is still standing after {} s", LongestMatch)};
}

void FireAbility(Driver& driver, bool byPlayer, const std::string& abilityId, float skill) {
    const Combat::AbilityData* ability = Assets::Get<Combat::AbilityDatabase>().GetAbilityById(abilityId);
    if (!ability)
        throw Failure{fmt::format("there is no ability {}", abilityId)};
    WaitFor(driver, "match to play", [] { return Get<AgentManager>() && Get<AgentManager>()->Current; });

    const Ref<AgentManager> agents = Get<AgentManager>();
    const Owned<Object> listener = Make<Object>();
    bool hasFired = false;
    for (const Ref<AgentController>& agent : agents->GetAgents()) {
        // Keeps the player alone when byPlayer is true, and everyone but the player when it is
        // false.
        if ((agent == agents->Current) != byPlayer)
            continue;
        const auto controller = agent->GetNode().GetComponent<Combat::AgentAbilityController>();
        // One that is running would be cut off halfway.
        WaitFor(driver, "ability at rest", [&] { return !controller->IsRunning(); });
        agent->AgentInfo.AbilityData = ability;
        controller->CreateAbility(*ability);
        controller->Charge(1);
        controller->OnTriggered.Subscribe(listener, [&] { hasFired = true; });
    }
    // Autoplay also returns true when the match is over or a respawn is offered, so the flag is
    // needed to tell a fired ability from those.
    if (!Autoplay(driver, skill, Matches::LongestMatch, {}, [&] { return hasFired; }) || !hasFired)
        throw Failure{fmt::format("nobody fired {}", abilityId)};
}

void TakePickUp(Driver& driver, const std::string& kind, float skill) {
    WaitFor(driver, "match to play", [] { return Get<AgentManager>() && Get<AgentManager>()->Current; });
    const Owned<Object> listener = Make<Object>();
    bool isTaken = false;
    int found = 0;
    // Inactive ones are included, so a pickup that has yet to appear is listened to as well.
    for (const Ref<BallPickUp>& pickup : Scenes::FindAll<BallPickUp>(Inactive::Include)) {
        const BallPickUp& each = *pickup;
        // typeid of a reference to the object gives its actual class, so the kind asked for must
        // be that exact class and not a base.
        if (ShortTypeName(typeid(each)) != kind)
            continue;
        pickup->OnPickedUp.Subscribe(listener, [&] { isTaken = true; });
        ++found;
    }
    if (found == 0)
        throw Failure{fmt::format("this match has no {}", kind)};
    if (!Autoplay(driver, skill, LongestMatch, {}, [&] { return isTaken; }) || !isTaken)
        throw Failure{fmt::format("nobody took a {}", kind)};
}

} // namespace Playtest::Matches
