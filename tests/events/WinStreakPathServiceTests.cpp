#include "app/shell/state/GameInfo.h"
#include "content/liveops/EventConfig.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/WinStreakPathService.h"
#include "progression/road/RewardPathSave.h"
#include "progression/round_end/MatchOutcomeService.h"
#include "rewards/RewardsTest.h"
#include "standins/backend/store/Content.h"

namespace Events::WinStreakPath {
namespace {

using Content::LiveOps::ActivationType;
using ::testing::HasSubstr;

/// A player who has the trophies for the path, with the game's own path content.
class WinStreakPathTest : public ::Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        SetServerTime(1'800'000'000);
    }

    static void Register(std::string id, Json config, ActivationType activation = ActivationType::Ongoing) {
        GetEventConfig("WinStreakPath")
            .Initialize({.id = std::move(id),
                         .templateId = "win_streak_path",
                         .config = std::move(config),
                         .startDateSec = 1'799'900'000,
                         .endDateSec = 1'800'500'000},
                        activation);
    }
    static Ref<WinStreakPathService> Service() { return Get<WinStreakPathService>(); }
    static Ref<WinStreakPathSave> Save() { return Service()->GetSave(); }
    static const EventSave& Record(std::string_view id) { return *Save()->GetEventSave(id); }

    /// Registers an unlocked event, with the onboarding round behind the player unless asked.
    void StartEvent(std::string id, bool onboarded = true) {
        Register(id, Json::object());
        if (onboarded)
            Save()->SetIsOnboarded();
        SetTrophies(200);
        Get<Progression::RewardPathSave>()->UpdateLastProcessedTrophies(200);
        Await(Service()->RefreshExpiredAndNew());
        ASSERT_TRUE(Record(id).IsUnlocked);
    }

    /// A campaign match ends, and the menu then plays the streak's step.
    void EndMatch(App::GameResult result) {
        Get<App::GameInfo>()->GameModeTrigger = App::GameModeTrigger::Campaign;
        Await(Service()->Run(Get<Main::MatchOutcomeService>()->Conclude(result)));
    }

    static std::string Describe(const std::vector<Rewards::RawRewardData>& rewards) {
        std::string text;
        for (const Rewards::RawRewardData& reward : rewards)
            text += fmt::format("{}{} {} {}", text.empty() ? "" : ", ", reward.type, reward.id, reward.amount);
        return text;
    }
};

TEST_F(WinStreakPathTest, AnEventPlaysTheSettingsItsRecordNamedFirst) {
    Register("streak_1", Json::object(), ActivationType::Early);
    EXPECT_FALSE(Get<WinStreakPathService>()) << "an early hand-over leaves no trace";

    Register("streak_1", Json::object());
    ASSERT_TRUE(Service()->GetEventInfo("streak_1"));
    EXPECT_EQ(Record("streak_1").SettingsId, "win_streak_classic");
    EXPECT_EQ(Service()->GetActiveEvent()->EventId(), "streak_1");
    Register("streak_1", {{"settingsId", "win_streak_classic"}});
    EXPECT_EQ(Service()->Events().size(), 1u);

    // The calendar names other settings later, with content of its own: the record's settings still hold.
    Get<SaveManager>()->Save();
    Restart();
    SetServerTime(1'800'000'000);
    Register("streak_1", {{"settingsId", "no_such_path"}, {"rounds", Json::array()}, {"minimumTrophyCount", 0}});
    ASSERT_TRUE(Service()->GetEventInfo("streak_1"));
    EXPECT_EQ(Service()->GetEventInfo("streak_1")->EventContent.minimumTrophyCount, 150);

    // The default settings play even when the list of settings leaves them out.
    Edit<WinStreakPathDatabase>().settings.clear();
    Register("streak_2", Json::object());
    ASSERT_TRUE(Service()->GetEventInfo("streak_2"));
    EXPECT_EQ(Record("streak_2").SettingsId, "win_streak_classic");
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(WinStreakPathTest, BadConfigsKeepTheEventOffWithOneLineAndHarmNoMatchEnd) {
    StartEvent("good_1");
    Register("unknown_1", {{"settingsId", "no_such_path"}});
    Register("array_1", Json::array({1, 2}));
    Register("number_1", {{"settingsId", 7}});
    Register("text_1", "{not json");
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_THAT(warnings[0], HasSubstr("Could not find win streak settings with id no_such_path"));
    EXPECT_EQ(Service()->Events().size(), 1u);
    EXPECT_FALSE(Save()->GetEventSave("unknown_1"));

    // Authored content that cannot be played: the event stays off, and the running one still takes its match.
    auto& settings = Edit<WinStreakPathSettingsData>("win_streak_classic");
    settings.EventContentData.rounds[0].tiers[1].nodes.push_back({.parentIndex = 0, .winCount = 9});
    Register("three_1", Json::object());
    settings.EventContentData.rounds[0].tiers[1].nodes.pop_back();
    settings.EventContentData.rounds[1].continueCostRange = {-10, 20};
    Register("negative_1", Json::object());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("a tier has 3 nodes"), HasSubstr("negative")));
    EXPECT_EQ(Service()->Events().size(), 1u);
    EndMatch(App::GameResult::Win);
    EXPECT_EQ(Record("good_1").WinCount, 1);
}

TEST_F(WinStreakPathTest, AnEventThatStaysOffIsToldOnceThoughTheCalendarHandsItOverAgain) {
    StartEvent("good_1");
    // As at every retry of a start-up: the same event, with the same settings that cannot be found.
    for (int handOver = 0; handOver < 3; ++handOver)
        Register("unknown_1", {{"settingsId", "no_such_path"}});
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("no_such_path")));
    EXPECT_EQ(Service()->Events().size(), 1u);
}

TEST_F(WinStreakPathTest, AMatchEndMovesTheRunnerQuietlyUntilANodeOrALostStreak) {
    StartEvent("streak_1");
    // The first node of the first round is two wins away.
    EndMatch(App::GameResult::Lose);
    EXPECT_EQ(Record("streak_1").PendingResult, std::nullopt) << "a loss without a streak loses nothing";
    EndMatch(App::GameResult::Win);
    EXPECT_EQ(Record("streak_1").WinCount, 1);
    EXPECT_TRUE(Record("streak_1").IsDirty);
    EXPECT_EQ(Record("streak_1").PendingResult, std::nullopt);

    // The win that reaches the node is the path screen's to play: it waits in the record, also across a relaunch.
    EndMatch(App::GameResult::Win);
    EXPECT_EQ(Record("streak_1").WinCount, 1);
    EXPECT_FALSE(Record("streak_1").IsDirty);
    EXPECT_EQ(Record("streak_1").PendingResult, App::GameResult::Win);
    // A newer result takes the place of one that was not used.
    EndMatch(App::GameResult::Lose);
    EXPECT_EQ(Record("streak_1").PendingResult, App::GameResult::Lose);
    Get<SaveManager>()->Save();
    Restart();
    SetServerTime(1'800'000'000);
    Register("streak_1", Json::object());
    EXPECT_EQ(Record("streak_1").PendingResult, App::GameResult::Lose);
    EXPECT_EQ(Record("streak_1").WinCount, 1);
}

TEST_F(WinStreakPathTest, AResultKeptThroughAKillBeforeTheStreaksStepIsPlayedOnTheNextLandingAndOnlyThere) {
    StartEvent("streak_1");
    Get<App::GameInfo>()->GameModeTrigger = App::GameModeTrigger::Campaign;
    Get<Main::MatchOutcomeService>()->Conclude(App::GameResult::Win);
    // The menu takes the match in and the autosave writes that down; the game is killed on the road's screen.
    Get<Main::MatchOutcomeService>()->TakePending();
    Get<SaveManager>()->Save();
    Restart();
    SetServerTime(1'800'000'000);
    Register("streak_1", Json::object());
    EXPECT_EQ(Record("streak_1").PendingResult, App::GameResult::Win) << "written with the match's rewards";
    Await(Service()->RefreshExpiredAndNew());
    EXPECT_EQ(Record("streak_1").WinCount, 1);
    EXPECT_EQ(Record("streak_1").PendingResult, std::nullopt);

    // A challenge's match is not the streak's; one the streak has used is not used again.
    Get<App::GameInfo>()->GameModeTrigger = App::GameModeTrigger::Challenges;
    Get<Main::MatchOutcomeService>()->Conclude(App::GameResult::Win);
    Await(Service()->RefreshExpiredAndNew());
    EXPECT_EQ(Record("streak_1").WinCount, 1);
    EXPECT_EQ(Record("streak_1").PendingResult, std::nullopt);
}

TEST_F(WinStreakPathTest, ALockedEventTakesNoResults) {
    Register("streak_1", Json::object());
    SetTrophies(100);
    Get<Progression::RewardPathSave>()->UpdateLastProcessedTrophies(100);
    Await(Service()->RefreshExpiredAndNew());
    EndMatch(App::GameResult::Win);
    EXPECT_FALSE(Record("streak_1").IsUnlocked);
    EXPECT_EQ(Record("streak_1").PendingResult, std::nullopt);
    EXPECT_EQ(Record("streak_1").WinCount, 0);
}

TEST_F(WinStreakPathTest, RoundsFollowTheModeAndTheOnboardingRoundComesInTheFirstEventOnly) {
    Register("streak_1", Json::object());
    struct Row {
        RoundMode mode;
        bool onboarded;
        std::vector<int> rounds; // by complete count 0, 1, 2, ...: the round's index, -1 the onboarding, -2 none
    };
    // A new player's rows first: being onboarded lasts.
    const Row rows[] = {
        {RoundMode::End, false, {-1, 0, 1, -2}},     {RoundMode::Loop, false, {-1, 0, 1, 0, 1}},
        {RoundMode::End, true, {0, 1, -2}},          {RoundMode::Loop, true, {0, 1, 0, 1}},
        {RoundMode::RepeatLast, true, {0, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        const Owned<WinStreakPathService::EventInfo> info = Make<WinStreakPathService::EventInfo>();
        info->EventData.id = fmt::format("mode_{}_{}", EnumName(row.mode), row.onboarded);
        info->EventContent = Service()->GetEventInfo("streak_1")->EventContent;
        info->EventContent.roundMode = row.mode;
        Save()->CreateEventSave(info->EventId(), "win_streak_classic");
        if (row.onboarded)
            Save()->SetIsOnboarded();
        for (std::size_t count = 0; count < row.rounds.size(); ++count) {
            const RoundData* round = Service()->GetRoundAt(*info);
            const EventContentData& content = info->EventContent;
            const int index = !round                              ? -2
                              : round == &content.onboardingRound ? -1
                                                                  : static_cast<int>(round - content.rounds.data());
            EXPECT_EQ(index, row.rounds[count]) << info->EventId() << " after " << count;
            EXPECT_EQ(Service()->IsEventComplete(*info), index == -2) << info->EventId() << " after " << count;
            Save()->Complete(info->EventId());
        }
    }
}

TEST_F(WinStreakPathTest, TakingThePotGrantsAllOfItBeforeItsRevealsAndOnlyOnce) {
    StartEvent("streak_1");
    // Two wins reach the first node (120 gold); the record is as the path screen leaves it there.
    Save()->SetWinCount(2, "streak_1");
    EXPECT_EQ(Describe(Service()->GetRewardsUpUntilWinCount("streak_1", 2)), "currency gold 120");
    Save()->SetTierIndex(1, "streak_1");
    Save()->AddNodeIndex(1, "streak_1");
    Save()->SetWinCount(5, "streak_1");
    const std::string pot = Describe(Service()->GetRewardsUpUntilWinCount("streak_1", 5));
    EXPECT_THAT(pot, testing::StartsWith("currency gold 120, chest chest_silver 1, currency gem 15, currency gold "));
    EXPECT_EQ(Describe(Service()->GetRewardsUpUntilWinCount("streak_1", 4)), "currency gold 120")
        << "only the nodes of the path taken and reached count";

    const float gold = GetBalance("gold");
    const WinStreakPathService::GrantedPot granted = Service()->TakePot("streak_1", "win_streak_path_expired");
    EXPECT_EQ(Describe(granted.rewards), pot);
    ASSERT_EQ(granted.chests.size(), 1u);
    EXPECT_FALSE(granted.chests[0].second.empty()) << "the chest is opened before its reveal";
    EXPECT_GT(GetBalance("gold"), gold + 120);
    EXPECT_EQ(Record("streak_1").WinCount, 0);
    EXPECT_EQ(Record("streak_1").NodeIndexes, std::vector<int>{0});

    // A quit during the reveals: what was granted and the emptied record are on disk together.
    const float afterGrant = GetBalance("gold");
    Relaunch();
    Start();
    SetServerTime(1'800'000'000);
    EXPECT_EQ(GetBalance("gold"), afterGrant);
    Register("streak_1", Json::object(), ActivationType::Expired);
    EXPECT_EQ(Record("streak_1").WinCount, 0);
    EXPECT_TRUE(Service()->GetRewardsUpUntilWinCount("streak_1", 0).empty()) << "nothing is offered again";
    EXPECT_TRUE(Service()->TakePot("streak_1", "test").rewards.empty());
    EXPECT_EQ(GetBalance("gold"), afterGrant);
}

TEST_F(WinStreakPathTest, ACashOutGrantsTheNodeJustReachedAndCountsTheRoundBeforeAnyReveal) {
    StartEvent("streak_1");
    EndMatch(App::GameResult::Win);
    EndMatch(App::GameResult::Win);
    ASSERT_EQ(Record("streak_1").PendingResult, App::GameResult::Win);
    const float gold = GetBalance("gold");
    EXPECT_EQ(Describe(Service()->CompleteRound("streak_1").rewards), "currency gold 120");
    EXPECT_EQ(GetBalance("gold"), gold + 120);
    Relaunch();
    Start();
    SetServerTime(1'800'000'000);
    Register("streak_1", Json::object());
    EXPECT_EQ(GetBalance("gold"), gold + 120);
    EXPECT_EQ(Record("streak_1").CompleteCount, 1);
    EXPECT_EQ(Record("streak_1").WinCount, 0);
    EXPECT_EQ(Record("streak_1").PendingResult, std::nullopt);
    EXPECT_EQ(Service()->GetRoundAt(*Service()->GetEventInfo("streak_1")),
              &Service()->GetEventInfo("streak_1")->EventContent.rounds[1]);
}

TEST_F(WinStreakPathTest, AnExpiredEventWithoutAPotEndsAndOneWithAPotWaitsForItsOffer) {
    StartEvent("empty_1");
    StartEvent("full_1");
    Save()->SetWinCount(3, "full_1");
    Save()->SetWinCount(1, "empty_1");
    Get<SaveManager>()->Save();
    Relaunch();
    Start();
    SetServerTime(1'800'000'000);
    Register("empty_1", Json::object(), ActivationType::Expired);
    Register("full_1", Json::object(), ActivationType::Expired);
    Await(Service()->RefreshExpiredAndNew());
    EXPECT_TRUE(Service()->Events().empty());
    EXPECT_EQ(Record("empty_1").WinCount, 0);
    EXPECT_TRUE(Save()->IsOnboarded());
    EXPECT_EQ(Record("full_1").WinCount, 3) << "the pot is kept until it has been offered";

    Service()->RefusePot("full_1");
    EXPECT_EQ(Record("full_1").WinCount, 0);
}

TEST_F(WinStreakPathTest, AnEventThatTheClockHasEndedCountsNoMatchAndClosesWithItsPotKept) {
    StartEvent("streak_1");
    // Past the first node: there is a pot to lose.
    Save()->SetWinCount(3, "streak_1");
    // The device slept past the end: no countdown has ticked, but the clock says it is over.
    SetServerTime(1'800'500'000);
    EXPECT_FALSE(Service()->GetEventInfo("streak_1")->IsRunning());
    EndMatch(App::GameResult::Win);
    EXPECT_EQ(Record("streak_1").WinCount, 3) << "a match after the end counts for nothing";
    EXPECT_EQ(Record("streak_1").PendingResult, std::nullopt);

    // Back on the landing, it is closed as the calendar's expired ones are; what it collected is not lost.
    Await(Service()->RefreshExpiredAndNew());
    EXPECT_EQ(Service()->GetEventInfo("streak_1"), nullptr);
    EXPECT_EQ(Record("streak_1").WinCount, 3) << "the pot is kept until it has been offered";
}

TEST_F(WinStreakPathTest, TheShippedCalendarRunsAPathThatPlaysWithinAWeek) {
    const Standins::Backend::Content shipped = Standins::Backend::Content::LoadInstalled();
    int runs = 0;
    for (const Standins::Backend::CalendarEntry& entry : shipped.calendarEntries) {
        if (entry.templateId != "win_streak_path")
            continue;
        SCOPED_TRACE(entry.id);
        // Never more than a day between two runs, so that a player meets it soon after having the trophies.
        EXPECT_LE(entry.period - entry.duration, 86'400);
        for (std::size_t run = 0; run < entry.configs.size(); ++run, ++runs) {
            const std::string id = fmt::format("{}_{}", entry.id, run + 1);
            Register(id, entry.configs[run]);
            ASSERT_TRUE(Service()->GetEventInfo(id));
            EXPECT_LE(Service()->GetEventInfo(id)->EventContent.minimumTrophyCount, 240);
        }
    }
    EXPECT_GE(runs, 2);
    EXPECT_TRUE(TakeWarnings().empty());
}

} // namespace
} // namespace Events::WinStreakPath
