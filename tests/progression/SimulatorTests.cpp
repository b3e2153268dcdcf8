/*
 * Asks the progression simulator for stats at given trophy counts and checks which source answers:
 * a remote band that overrides, a snapshot, or the player. The snapshots come from a model player,
 * so one check makes sure that the real player's gear save stays untouched. The last test drives a
 * ModelPlayer by hand to fix the order in which it spends.
 */
#include "app/configs/GameConfigs.h"
#include "combat/gear/GearUtility.h"
#include "game_support/GameTest.h"
#include "progression/simulator/ModelPlayer.h"
#include "progression/simulator/ProgressionSimulator.h"

namespace {

using namespace Combat;

class SimulatorTest : public Testing::ProjectTest {
protected:
    SimulatorTest() { StartProject(); }

    const StatDatabase& stats = Assets::Get<StatDatabase>();
};

TEST_F(SimulatorTest, AnswersFromTheFirstSnapshotAtOrAboveTheCountAndThenFromThePlayer) {
    const Ref<ProgressionSimulator> simulator = Get<ProgressionSimulator>();
    const auto start = static_cast<float>(Get<GameConfigs>()->GetSettings().startHp);
    EXPECT_NEAR(simulator->GetStatValue(stats.Hp, 0).value, start, start * 0.05f);

    const auto& snapshots = simulator->GetStatSnapshots();
    ASSERT_GT(snapshots.size(), 20U);
    const auto last = static_cast<float>(snapshots.back().stats.At("hp"));
    EXPECT_GT(last, 2 * start);
    // One below the last snapshot's count is still answered by that snapshot; one above it, or no
    // count at all, finds no snapshot and gives a Relative stat.
    EXPECT_NEAR(simulator->GetStatValue(stats.Hp, snapshots.back().trophyCount - 1).value, last, last * 0.05f);
    EXPECT_EQ(simulator->GetStatValue(stats.Hp, snapshots.back().trophyCount + 1).mode, StatMode::Relative);
    EXPECT_EQ(simulator->GetStatValue(stats.Hp, std::nullopt).mode, StatMode::Relative);
    EXPECT_EQ(Get<GearSave>()->GetGearEntries().size(), 1U) << "the real player got the model's rewards";
}

TEST_F(SimulatorTest, OnlyTheFirstRemoteBandThatHoldsTheCountOverrides) {
    Get<GameConfigs>()->GetData().gameSettings.simulationConfig = Deserialize<SimulationConfig>(R"({
        "trophyStatRanges": [
            {"trophyRange": {"x": 0, "y": 10}, "statRanges": [{"id": "hp", "statRange": {"x": 7, "y": 7}}]},
            {"trophyRange": {"x": 0, "y": 99}, "statRanges": [{"id": "attack", "statRange": {"x": 3, "y": 3}}]}]})");
    const Ref<ProgressionSimulator> simulator = Get<ProgressionSimulator>();
    // The band from 0 to 10 includes 10 and wins there, so attack stays Normal although the second
    // band lists it; at 11 the second band is the first that holds the count.
    EXPECT_EQ(simulator->GetStatValue(stats.Hp, 10).value, 7);
    EXPECT_EQ(simulator->GetStatValue(stats.Attack, 10).mode, StatMode::Normal);
    EXPECT_EQ(simulator->GetStatValue(stats.Attack, 11).mode, StatMode::Override);
}

TEST_F(SimulatorTest, TheModelPlayerSpendsScarceGoldOnItsWeaponFirst) {
    const GearData& boots = Assets::Get<GearData>("old_sneakers");
    const GearData& bat = Assets::Get<GearData>("trusty_bat");
    const auto [copies, gold] = bat.Tier->UpdgradeCosts.at(1);
    ModelPlayer player{stats, "gold"};
    // Both pieces get the copies that the bat's step from level 1 asks for, so gold is what
    // Upgrade still lacks.
    player.AddGear(&boots, copies);
    player.AddGear(&bat, copies);
    EXPECT_FALSE(player.Upgrade());

    player.ChangeCurrency("gold", gold);
    EXPECT_TRUE(player.Upgrade());
    player.EquipBest();
    EXPECT_EQ(player.GetEquippedStat(stats.Attack), bat.GetStatAtLevel(stats.Attack, 2));
    EXPECT_EQ(player.GetEquippedStat(stats.BonusAttack), boots.GetStatAtLevel(stats.BonusAttack, 1));
}

} // namespace
