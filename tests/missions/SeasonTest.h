#pragma once

#include "content/liveops/EventConfig.h"
#include "events/season_pass/ISeasonPassScreens.h"
#include "events/season_pass/SeasonPassSave.h"
#include "events/season_pass/SeasonPassService.h"
#include "missions/MissionBase.h"
#include "missions/MissionData.h"
#include "progression/road/RewardPathSave.h"
#include "rewards/RewardsTest.h"

namespace Testing {

/// Stands in for the pass's screens: records what the rules asked them to show.
struct FakeSeasonPassScreens : Object, Events::SeasonPass::ISeasonPassScreens {
    std::vector<std::string> shown;
    /// Whether the pass screen opens when asked to, and then stays open until the test closes it.
    bool opens = true;
    bool keepsPassOpen = false;
    bool isPassOpen = false;
    int buttons = 0;

    Task<bool> OpenSeasonBegan(std::string eventId) override {
        shown.push_back("began " + eventId);
        isPassOpen = opens && keepsPassOpen;
        return Task<bool>::Completed(opens);
    }
    Task<> WaitUntilPassClosed() override {
        return Await(Wait::Until([this] { return !isPassOpen; }));
    }
    Task<> ShowExpired(std::string eventId) override {
        shown.push_back("expired " + eventId);
        return Task<>::Completed();
    }
    void ShowEventButton() override { ++buttons; }

private:
    static Task<> Await(Wait wait) { co_await wait; }
};

/// A player with the game's own missions, and a season of the pass registered through its event config.
class SeasonTest : public RewardsTest {
protected:
    using ActivationType = Content::LiveOps::ActivationType;
    using Difficulty = Missions::Difficulty;
    using MissionState = Missions::MissionState;
    using MissionType = Missions::MissionType;

    static constexpr std::int64_t Now = 1'800'000'000;

    void SetUp() override {
        RewardsTest::SetUp();
        SetServerTime(Now);
    }

    /// Levels of these requirements, each giving 100 gold and 10 gems.
    static Json Levels(const std::vector<int>& requirements) {
        Json levels = Json::array();
        for (const int requirement : requirements)
            levels.push_back({{"currencyRequirement", requirement},
                              {"reward", {{"rewardType", 1}, {"id", ""}, {"amount", 100}}},
                              {"premiumReward", {{"rewardType", 2}, {"id", ""}, {"amount", 10}}}});
        return {{"seasonPassData", levels}};
    }

    static void Register(std::string id, Json config, ActivationType activation = ActivationType::Ongoing) {
        GetEventConfig("SeasonPass")
            .Initialize({.id = std::move(id),
                         .templateId = "season_pass",
                         .config = std::move(config),
                         .startDateSec = Now - 86'400,
                         .endDateSec = Now + 86'400 * 20},
                        activation);
    }
    static void Register(std::string id) { Register(std::move(id), Levels({100, 150, 200})); }

    static Ref<Events::SeasonPass::SeasonPassService> Service() { return Get<Events::SeasonPass::SeasonPassService>(); }
    static Ref<Events::SeasonPass::SeasonPassSave> Save() { return Service()->GetSave(); }

    /// The trophy road has taken the player this far.
    void ReachTrophies(int trophies) {
        SetTrophies(trophies);
        Get<Progression::RewardPathSave>()->UpdateLastProcessedTrophies(trophies);
    }

    /// A running season that the player's trophies have opened.
    void OpenSeason(const std::string& id = "season_1") {
        Register(id);
        ReachTrophies(500);
    }

    /// Puts these definitions in the list, in place of its set, and loads it.
    void HandOut(MissionType type, const std::vector<std::string>& ids, Difficulty difficulty = Difficulty::Easy) {
        Missions::SavedMissions set;
        for (const std::string& id : ids) {
            Save()->ResetMission(id, difficulty, type);
            set.Ids.push_back(id);
            set.Difficulties.push_back(difficulty);
        }
        Save()->GetSavedMissions(type).Set(set);
        Await(Service()->PopulateMissions(type, false));
    }
    /// The one mission of a list of one.
    Ref<Missions::MissionBase> HandOut(const std::string& id, Difficulty difficulty = Difficulty::Easy,
                                       MissionType type = MissionType::Daily) {
        HandOut(type, std::vector<std::string>{id}, difficulty);
        return Missions(type).at(0).GetRef();
    }

    static const std::vector<Owned<Missions::MissionBase>>& Missions(MissionType type = MissionType::Daily) {
        return Service()->GetMissions(type);
    }
    static std::vector<std::string> Ids(MissionType type) {
        std::vector<std::string> ids;
        for (const Owned<Missions::MissionBase>& mission : Missions(type))
            ids.push_back(mission->GetMissionData()->Id());
        return ids;
    }
    static int Points() { return Service()->GetMissionCurrency(); }
};

} // namespace Testing
