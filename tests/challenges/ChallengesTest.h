#pragma once

#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "challenges/ChallengesSave.h"
#include "challenges/ChallengesService.h"
#include "challenges/IChallengesHub.h"
#include "content/liveops/ILiveOpsService.h"
#include "framework/logging/VornLog.h"
#include "rewards/RewardsTest.h"
#include "shop/currency/PendingPlayRequest.h"

namespace Challenges::Testing {

/// Remembers which snapshots a feature erased.
struct FakeLiveOps : Object, Content::LiveOps::ILiveOpsService {
    std::vector<std::string> erased;

    void EraseEventSnapshot(const Content::LiveOps::EventData& calendarEvent) override {
        erased.push_back(calendarEvent.id);
    }
    void FetchCalendar() override {}
    Task<> GetCalendarsByID(std::vector<std::string>) override { return Task<>::Completed(); }
};

/// A hub whose flights land at once, or, with `holdFlights`, only when it closes, without landing.
struct FakeHub : Object, IChallengesHub {
    bool isOpen = true;
    bool holdFlights = false;
    int refreshes = 0;
    std::vector<TransitionStates> transitions;
    /// What each flight showed, as the save would record it.
    std::vector<App::RewardNode> flown;
    std::vector<TaskSource<>> held;

    bool IsHubOpen() const override { return isOpen; }
    void Refresh() override { ++refreshes; }
    Task<> RefreshCurrentChallenge() override { return Task<>::Completed(); }
    void HoldBackBar(const RewardDataPtr&) override {}
    Task<> DoRewardDoober(RewardDataPtr reward, const ChallengeData*, bool) override;
    Task<> PlayChallengeTransition(const ChallengeData*, TransitionStates state) override {
        transitions.push_back(state);
        return Task<>::Completed();
    }
    Task<> ShowChestRewards(const Rewards::ChestData*, RewardInfos) override { return Task<>::Completed(); }
    /// Every wait ends, as the real hub's do when it closes.
    void Close();
};

/// A player at the challenges, with the game's own tables, a hub and the menu's list of spends.
class ChallengesTest : public ::Testing::RewardsTest {
protected:
    void SetUp() override;

    static Ref<ChallengesService> Service() { return Get<ChallengesService>(); }
    static Ref<ChallengesSave> Save() { return Get<ChallengesSave>(); }
    static const ChallengeData& Challenge(std::string_view name) { return Assets::Get<ChallengeData>(name); }

    /// As the entry's Play and the match would: the match ends with `result` and the hub opens again.
    bool PlayAndReturn(const ChallengeData& challenge, App::GameResult result);
    /// The match's end, which settles a challenge's match, and the menu taking its outcome in.
    static void EndMatch(App::GameResult result);
    /// Shows what the match's end recorded, as the hub does after it has scrolled to the challenge.
    void Process() {
        const bool isWin = Service()->GetResultToShow() == App::GameResult::Win;
        Await(isWin ? Service()->ProcessWin() : Service()->ProcessLoss());
    }

    void RegisterDaily(std::string id, Json config, std::int64_t endDateSec = 1'900'000'000,
                       Content::LiveOps::ActivationType activation = Content::LiveOps::ActivationType::Ongoing);
    void RegisterTimed(std::string id, Json config, std::int64_t endDateSec = 1'900'000'000,
                       Content::LiveOps::ActivationType activation = Content::LiveOps::ActivationType::Ongoing);

    Ref<FakeHub> hub;
    Ref<FakeLiveOps> liveOps;
    Ref<Shop::PendingPlayRequest> pendingSpends;
    /// The feature's warnings, which go to the framework's log.
    std::vector<std::string> warnings;
};

} // namespace Challenges::Testing
