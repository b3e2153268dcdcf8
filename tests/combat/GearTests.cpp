/*
 * Puts gear ownership, upgrades, total stats, opponent weapons and difficulty through the
 * project's own data and saves. The fixture starts the project in its constructor and then fetches
 * the saves and the utility that every test shares. Tests change GearSave and the gold directly
 * and read the outcome through GearUtility, the difficulty service, the raw save text, or the
 * errors and events recorded on the way.
 */
#include "app/configs/TourConfigs.h"
#include "app/events/MissionEvents.h"
#include "combat/difficulty/DifficultyLevelService.h"
#include "combat/gear/GearUtility.h"
#include "combat/stats/EconomyData.h"
#include "game_support/GameTest.h"

namespace {

using namespace Combat;
using testing::ElementsAre;
using testing::HasSubstr;

class GearTest : public Testing::ProjectTest {
protected:
    GearTest() { StartProject(); }

    static const GearData& Gear(std::string_view id) { return Assets::Get<GearDatabase>().GetGear(id); }

    // ChangeCurrency takes a difference, not a target: with 30 gold in hand, SetGold(100) passes
    // 70, and SetGold(0) passes -30.
    void SetGold(float gold) { currencies->ChangeCurrency("gold", gold - currencies->GetValue("gold"), "test"); }

    void SetUp() override {
        save = Get<GearSave>();
        utility = Get<GearUtility>();
        currencies = Get<CurrencySave>();
    }

    const StatDatabase& stats = Assets::Get<StatDatabase>();
    Ref<GearSave> save;
    Ref<GearUtility> utility;
    Ref<CurrencySave> currencies;
};

TEST_F(GearTest, TheSaveHasItsExactFormAndTheStartingGearIsGivenOnce) {
    // The first copy becomes level 1 and the other two stay as copies. The negative amount and the
    // overlarge spend leave those 2 alone, and marking an item that is not owned creates no entry.
    save->AddGearCopies("lucky_tee", 3);
    save->AddGearCopies("lucky_tee", -2);
    save->EquipGear(Gear("lucky_tee"));
    save->MarkGearAsSeen("old_sneakers");
    EXPECT_FALSE(save->SpendGearCopies("lucky_tee", 3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("use SpendGearCopies()")));

    Relaunch();
    StartProject();
    EXPECT_EQ(
        Get<GearSave>()->GetRawSave(),
        R"({"EquippedGear":{"Chest":"lucky_tee"},"GearEntries":{"trusty_bat":{"IsNew":false,"Level":1,"Copies":0},)"
        R"("lucky_tee":{"IsNew":true,"Level":1,"Copies":2}}})");
}

TEST_F(GearTest, AnUpgradeTakesTheCostOfTheCurrentLevelOrNothingAtAll) {
    const GearData& bat = Gear("trusty_bat");
    const auto [copies, gold] = bat.Tier->UpdgradeCosts.at(1);
    int messages = 0;
    Get<IEventBus>()->Subscribe<App::MissionEvents::GearUpgradeMissionEvent>(save, [&] { ++messages; });

    save->AddGearCopies(bat.Id, copies);
    // One gold short must leave the copies untouched as well: none are added again before the
    // successful try, which needs the full number.
    SetGold(static_cast<float>(gold - 1));
    EXPECT_FALSE(utility->TryUpgrade(bat));
    SetGold(static_cast<float>(gold));
    EXPECT_EQ(utility->GetUpgradeableGearCount(), 1);
    EXPECT_TRUE(utility->TryUpgrade(bat));

    EXPECT_EQ(save->GetGearEntrySave(bat.Id), (GearEntrySave{.Level = 2}));
    EXPECT_EQ(currencies->GetValue("gold"), 0);
    EXPECT_EQ(messages, 1);
    EXPECT_THAT(GetEvents("gear_upgrade"),
                ElementsAre(ParseJson(R"({"gear_type":"weapon","gear_id":"trusty_bat","level":2})")));

    save->AddGearCopies(bat.Id, 100'000);
    SetGold(1e6f);
    // Ends at the first refusal. With copies and gold in plenty, that has to come from the last
    // level, which the next check confirms.
    while (utility->TryUpgrade(bat)) {
    }
    EXPECT_EQ(save->GetGearEntrySave(bat.Id).Level, bat.Tier->GetMaxLevel());
}

TEST_F(GearTest, GearThatNoLongerExistsStaysSavedAndCountsForNothing) {
    save->LoadRawSave(R"({"EquippedGear":{"Weapon":"gone","Glove":"boxing_glove"},"GearEntries":{)"
                      R"("gone":{"Level":9},"boxing_glove":{"Level":2},"frying_pan":{"Level":1}}})");
    const auto base = static_cast<float>(Get<EconomyData>()->GetBaseHp());
    // Only equipped gear that still exists adds to the base: the glove at its saved level 2, but
    // neither the missing weapon nor the unequipped pan.
    EXPECT_EQ(utility->GetTotalStat(stats.Hp), base + Gear("boxing_glove").GetStatAtLevel(stats.Hp, 2));
    EXPECT_EQ(utility->GetEquippedAbility(), nullptr);
    EXPECT_EQ(utility->GetEquippedServe(), Gear("boxing_glove").Serve);
    EXPECT_TRUE(utility->HasEquippableGear());
    EXPECT_THAT(save->GetRawSave(), HasSubstr(R"("Weapon":"gone")"));
}

TEST_F(GearTest, OpponentsCarryAnAbilityOnlyAgainstAPlayerWhoHasOne) {
    auto& perTour = Get<TourConfigs>()->GetData().customizationIDAccordingTours;
    // The wand holds the whole weight, yet the bat is picked until the player wears a weapon with
    // an ability. The reference reaches the live config, so the utility sees the edit.
    perTour.front().weaponWeights = {{"trusty_bat", 0}, {"star_wand", 3}};
    EXPECT_EQ(utility->GetRandomWeapon()->Id, "trusty_bat");
    save->EquipGear(Gear("frying_pan"));
    EXPECT_EQ(utility->GetRandomWeapon()->Id, "star_wand");

    perTour.clear();
    EXPECT_EQ(utility->GetRandomWeapon()->Id, "trusty_bat");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(GearTest, AnOpponentIsAsHardAsItsHardestStat) {
    const auto levelAt = [&](float hpRatio, float attackRatio) {
        return Get<DifficultyLevelService>()->GetDifficultyLevel(
            {{stats.Hp, utility->GetTotalStat(stats.Hp) * hpRatio},
             {stats.Attack, utility->GetTotalStat(stats.Attack) * attackRatio}});
    };
    EXPECT_EQ(levelAt(0.5f, 0.5f), DifficultyLevel::Easy);
    EXPECT_EQ(levelAt(0.5f, 1.5f), DifficultyLevel::Hard);
    EXPECT_EQ(levelAt(2, 1), DifficultyLevel::VeryHard);
    // NaN is unordered in comparisons; here it lifts the result to Medium, where 0.5 for both
    // stats gives Easy.
    EXPECT_EQ(levelAt(NAN, 0.5f), DifficultyLevel::Medium);
}

} // namespace
