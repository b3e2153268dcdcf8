/*
 * Checks the saved text of the player and difficulty saves, their rules for updating values, and
 * timers measured against server time. The saves come from the scope, and a relaunch shows what
 * was really stored.
 */
#include "app/shell/saves/DifficultySave.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/saves/TimerUtil.h"
#include "game_support/GameTest.h"

namespace {

using ShellSaveTest = Testing::GameTest;

TEST_F(ShellSaveTest, ThePlayerFileKeepsItsFormatAndItsProgress) {
    const Ref<PlayerSave> save = Get<PlayerSave>();
    // Compares the whole text, so renaming, reordering or adding a field fails here.
    EXPECT_EQ(save->GetRawSave(),
              R"({"HasPendingXp":false,"PlayCount":0,"SkinIndex":0,"HatFeatureUsed":false,"GearFeatureSeen":false,)"
              R"("TourIndexSeen":0,"SelectedMode":null,"CheckedModes":[],"TipsSeen":false,"WinStreak":0,)"
              R"("HighestWinStreak":0,"CurrentChallengeSaveId":"","PendingGameResult":null,"GameModeTrigger":0})");

    // The streak goes 1, 2, 0, 1, so the current one ends at 1 and the highest stays at 2.
    save->IncrementWinStreak();
    save->IncrementWinStreak();
    save->ResetWinStreak();
    save->IncrementWinStreak();
    Step();
    // No frame passes between this and the relaunch, so the result must be stored without waiting
    // for one.
    save->SetPendingGameResult(GameResult::GiveUp);
    Relaunch();
    EXPECT_EQ(Get<PlayerSave>()->GetWinStreak(), 1);
    EXPECT_EQ(Get<PlayerSave>()->GetHighestWinStreak(), 2);
    EXPECT_EQ(Get<PlayerSave>()->GetPendingGameResult(), GameResult::GiveUp);
}

TEST_F(ShellSaveTest, ASkillCapOnlyFallsUntilItIsCleared) {
    const auto tour = Make<UniqueDataAsset>();
    tour->SetAssetName("park");
    const Ref<DifficultySave> save = Get<DifficultySave>();
    // 0.7 falls to 0.5, and the later 0.6 is ignored because it is higher.
    for (const float lostTo : {0.7f, 0.5f, 0.6f})
        save->SetSkillRangeCap(tour.Get(), lostTo);
    EXPECT_EQ(save->GetRawSave(), R"({"SkillRangeCaps":{"park":0.5}})");

    save->ClearSkillRangeCap(tour.Get());
    // Without a cap the limit is the largest float, while a null tour gives 1.
    EXPECT_EQ(save->GetSkillRangeCap(tour.Get()), std::numeric_limits<float>::max());
    EXPECT_EQ(save->GetSkillRangeCap(nullptr), 1);
}

TEST_F(ShellSaveTest, TimersRunOnServerTime) {
    const Ref<TimerUtil> timers = Get<TimerUtil>();
    timers->SetTimer("refill", 1'000);
    // Until the server time is set, no timer counts as over, not even one without an end.
    EXPECT_FALSE(timers->IsTimerOver("never set"));

    SetServerTime(999);
    EXPECT_TRUE(timers->IsTimerOver("never set"));
    EXPECT_FALSE(timers->IsTimerOver("refill"));
    // The timer holds an end time, not a duration: 999 + 1.1 passes 1,000.
    Clock::Advance(1.1);
    EXPECT_TRUE(timers->IsTimerOver("refill"));
}

} // namespace
