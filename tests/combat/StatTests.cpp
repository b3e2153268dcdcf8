/*
 * Pins down the arithmetic and bookkeeping of stat modifiers, then checks passive descriptions and
 * the strength bands of serves against the installed data. The modifier tests use bare StatData
 * objects, told apart by address, so they need no assets.
 */
#include "combat/passives/PassiveData.h"
#include "combat/stats/ServeData.h"
#include "combat/stats/StatProvider.h"
#include "game_support/GameTest.h"

namespace {

using namespace Combat;
using enum StatModifierType;
using StatTest = Testing::GameTest;

TEST_F(StatTest, ModifiersCombineInTheirFixedOrder) {
    const StatData hp;
    const StatData other;
    // The second case gives (100 * (1 + 0.1 + 0.05) + 20) * 1.2 = 162, whatever order the
    // modifiers are added in. Multipliers are summed before use: 1.5 and 1.5 make 3, hence 300 and
    // not 225.
    const std::pair<std::vector<StatModifier>, float> cases[] = {
        {{{&other, 5, Flat}}, 100},
        {{{&hp, 1.2f, PercentMult}, {&hp, 20, Flat}, {&hp, 0.1f, PercentAdd}, {&hp, 0.05f, PercentAdd}}, 162},
        {{{&hp, 1.5f, PercentMult}, {&hp, 1.5f, PercentMult}}, 300},
        {{{&hp, 0, PercentMult}}, 0},
    };
    for (const auto& [modifiers, expected] : cases) {
        StatProvider stats;
        stats.SetStat(&hp, 100);
        for (const StatModifier& modifier : modifiers)
            stats.AddStatModifier(SharedStatModifier{modifier});
        EXPECT_FLOAT_EQ(stats.GetStatValue(&hp), expected);
        // TryGetStatValue gives the base without modifiers. A modifier alone does not create a
        // stat, so asking for the other one throws.
        EXPECT_EQ(stats.TryGetStatValue(&hp), 100);
        EXPECT_THROW(stats.GetStatValue(&other), std::out_of_range);
    }
}

TEST_F(StatTest, AModifierIsHeldByIdentityAndSilently) {
    const StatData hp;
    StatProvider stats;
    int changes = 0;
    stats.OnStatChanged.Subscribe(Owner::Process(), [&] { ++changes; });
    stats.ChangeStat(&hp, 10);

    const SharedStatModifier modifier{{&hp, 1}};
    stats.AddStatModifier(modifier);
    stats.AddStatModifier(modifier);
    const StatProvider copy = stats.Copy();
    // An equal modifier in another object removes nothing, and the next call takes away one of the
    // two holdings. The one left follows the shared value: 10 + 5 = 15. The copy keeps its own
    // values: 10 + 1 + 1 = 12.
    stats.RemoveStatModifier(SharedStatModifier{*modifier});
    stats.RemoveStatModifier(modifier);
    modifier->Value = 5;

    EXPECT_EQ(stats.GetStatValue(&hp), 15);
    EXPECT_EQ(copy.GetStatValue(&hp), 12);
    EXPECT_EQ(changes, 1);
}

TEST_F(StatTest, EveryPassiveDescribesItselfWithoutALeftoverToken) {
    const auto& database = Assets::Get<PassiveDatabase>();
    for (const PassiveData* passive : database.Passives)
        EXPECT_EQ(passive->GetDescription().find('['), std::string::npos) << passive->GetDescription();
    // Percentages are cut, not rounded, so 99.9% does not read as 100%.
    EXPECT_EQ(FormatPercent(0.999f), "99%");
    EXPECT_THAT(database.GetPassiveById("in_the_groove")->GetDescription(), testing::MatchesRegex(".* 4 hits.* 20%."));
}

TEST_F(StatTest, AServesBandsIncludeTheirUpperEnds) {
    using enum Game::ServeType;
    const auto& serve = Assets::Get<Game::ServeData>("steady");
    EXPECT_EQ(serve.GetServeType(serve.Weak), Weak);
    EXPECT_EQ(serve.GetServeType(serve.Regular), Regular);
    EXPECT_EQ(serve.GetServeType(serve.Strong), Strong);
    EXPECT_EQ(serve.GetServeType(serve.GetNormalizedStrengthByServeType(Insane).min), Insane);
}

} // namespace
