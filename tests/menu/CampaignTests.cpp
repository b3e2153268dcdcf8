/*
 * Checks how the campaign turns a match's result into the difficulty of the next one. A match must
 * first be tied to a tour, by PrepareMatch or PopulateTourInfo; Finish then hands over the result,
 * and the effect is read from the saves.
 */
#include "app/configs/GameConfigs.h"
#include "app/configs/TourConfigs.h"
#include "app/shell/saves/DifficultySave.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "combat/stats/StatData.h"
#include "game_support/GameTest.h"
#include "menu/campaign/Campaign.h"

namespace {

using namespace Main;

class CampaignTest : public Testing::ProjectTest {
protected:
    CampaignTest() { StartProject(); }

    static void Finish(GameResult result) { Get<Campaign>()->HandleEndForCampaign({.Result = result}); }

    const TourData& tour = *Assets::Get<TourDatabase>().Tours.at(2);
};

// 7 stays as it is, 11 goes up to the next ten, and beyond 100 the step is fifty, so 101 gives
// 150. 100 itself still counts as a ten.
TEST_F(CampaignTest, HealthIsRoundedUpToTensAndFifties) {
    for (const auto [hp, rounded] : {std::pair{7, 7}, {11, 20}, {95, 100}, {100, 100}, {101, 150}, {151, 200}})
        EXPECT_EQ(Campaign::RoundUpHp(hp), rounded);
}

TEST_F(CampaignTest, ALossCapsTheToursOpponentsUntilTheNextWin) {
    Get<Campaign>()->PrepareMatch(tour);
    // Set after PrepareMatch, so this is the skill the loss is recorded with. A cap of 0 then
    // holds the range {2, 100} at its lower end, hence twice the starting attack below.
    Get<GameInfo>()->AiSkillLevel = 0;
    Finish(GameResult::GiveUp);

    auto& settings = Get<TourConfigs>()->GetData().tourSettings;
    settings.tours = {{.id = tour.Uid, .aiAtkMultiplier = {2, 100}}};
    Get<Campaign>()->PrepareMatch(tour);
    const auto attack = static_cast<float>(Get<GameConfigs>()->GetSettings().startAtk);
    EXPECT_NEAR(Get<GameInfo>()->OpponentStats.At(Assets::Get<Combat::StatDatabase>().Attack), 2 * attack,
                0.1f * attack);

    Finish(GameResult::Win);
    EXPECT_GT(Get<DifficultySave>()->GetSkillRangeCap(&tour), 1);
    EXPECT_EQ(Get<PlayerSave>()->GetWinStreak(), 1);
}

TEST_F(CampaignTest, ALossInTheTutorialsMatchCapsTheFirstToursOpponents) {
    // The tutorial describes its match from the tour, and picks the opponent's skill itself.
    Get<Campaign>()->PopulateTourInfo(tour);
    Get<GameInfo>()->AiSkillLevel = 0.05f;
    Finish(GameResult::Lose);
    EXPECT_FLOAT_EQ(Get<DifficultySave>()->GetSkillRangeCap(&tour), 0.05f);
}

TEST_F(CampaignTest, ALossThatWasLeftPendingByAnEarlierRunCapsNothing) {
    // No tour was prepared in this run, so the loss has nothing to cap.
    Finish(GameResult::Lose);
    EXPECT_EQ(Get<DifficultySave>()->GetRawSave(), R"({"SkillRangeCaps":{}})");
}

} // namespace
