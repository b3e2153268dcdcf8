/*
 * Checks that CheckTables finds nothing wrong with the game's own data tables, and that it names
 * the problem once a value in one of them is broken. For each breakage EditTable starts afresh,
 * changes the parsed JSON of one file and registers the result under the same path, after which
 * CheckTables looks at the tables together. A single change may upset several rules, so the tests
 * ask only that the expected problem is among those found.
 */
#include "composition/DataCheck.h"
#include "engine/assets/AssetFiles.h"
#include "game_support/GameTest.h"

#include <gmock/gmock.h>

namespace Composition {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

struct Breakage {
    // The path below data/ without its ending: "combat/gear" is read from data/combat/gear.json.
    const char* file;
    const char* pointer;
    // JSON text for ParseJson, so strings bring their own quotes and whole lists or objects can be
    // put in.
    const char* value;
    const char* problem;
};

// Adds a way to run the check against tables of which one has been changed.
class TableCheckTest : public Testing::GameTestBase {
protected:
    /// Starts afresh, with one file of data/ changed.
    void EditTable(std::string_view file, const std::function<void(Json&)>& edit) {
        // Has to come before the read, so that the edit starts from the game's own table and not
        // from the one that the previous case left.
        Relaunch();
        const std::string path = fmt::format("data/{}.json", file);
        Json json = ParseJson(AssetFiles::Read(path));
        edit(json);
        // The same path as the original, so the check comes upon the edited table where it looks
        // for the shipped one.
        AddAssetFile(path, ToJsonText(json));
    }
};

// Also the ground for the test below: as the shipped tables give no problems, one found after an
// edit is due to that edit.
TEST_F(TableCheckTest, TheGamesOwnTablesAgree) {
    EXPECT_THAT(CheckTables(), ::testing::IsEmpty());
}

// Many of the rules span files: a tour needs multipliers in configs/TourConfigs, and a road has to
// unlock the shop and the modes. The road cut down to one reward stands here twice, because that
// one change has to be reported for the feature 'shop' and for the mode 'deathmatch'. Limits are
// tried just outside: 5 timed chests where 1 to 4 are allowed.
TEST_F(TableCheckTest, RefusesTablesThatWouldBreakTheGame) {
    // clang-format off
    const std::vector<Breakage> breakages{
        {"combat/gear", "/frying_pan/Id", R"("trusty_bat")", "'trusty_bat' is empty or used twice"},
        {"combat/gear", "/frying_pan/Stats/0/levelValues", "[6, 7]", "every level from 0"},
        {"combat/gear", "/trusty_bat/Ability", R"("blink")", "first weapon must have no ability"},
        {"combat/gear_tiers", "/rare/UpdgradeCosts/0/CopiesCost", "0", "has to need a copy"},
        {"combat/gear_database", "/NewSaveGears", R"({"old_sneakers": 1})", "a new save has no weapon"},
        {"combat/gear", "/boxing_glove/Icon", R"("noto:backpack")", "any item is the icon of 'boxing_glove'"},
        {"combat/gear", "/old_sneakers/Icon", R"("noto:boxing-glove")", "shows the icon 'noto:boxing-glove' of"},
        {"chests/chests", "/chest_gold/ChestVisualData/Icon", R"("currency/gem")", "shows the icon 'currency/gem' of"},
        {"combat/ability_settings", "/duel/ChargeAmount", "[0, 0]", "never charge in 'duel'"},

        {"progress/tours", "/sunny_park/WinRewards", R"([{"Currency": "xp"}])", "adds no trophies"},
        {"progress/tours", "/candy_town/WinRewards", "[]", "'candy_town' gives no XP"},
        {"progress/tours", "/candy_town/WeightedSkillLevels", "[]", "no skill band"},
        {"progress/tour_database", "/Tours/0", R"("coral_beach")", "unlock at 0 trophies"},
        {"progress/tour_database", "/Tours/2", R"("lava_forge")", "after the one before it"},
        {"configs/TourConfigs", "/tourSettings/tours/1/id", R"("Coral Beach")", "'coral_beach' lacks multipliers"},
        {"configs/TourConfigs", "/customizationIDAccordingTours", "[]", "no weights for 'sunny_park'"},
        {"configs/TourConfigs", "/customizationIDAccordingTours/0/weaponWeights/0/id", R"("lucky_tee")", "of weapons"},
        {"configs/TourConfigs", "/customizationIDAccordingTours/1/customizationWeights/1/weights", "[]", "Trail weig"},
        {"progress/roads/classic", "/Rewards", R"([{"TrophyThreshold": 5}])", "the feature 'shop' is not on the road"},
        {"progress/roads/classic", "/Rewards", R"([{"TrophyThreshold": 5}])", "the mode 'deathmatch' is not on"},

        {"chests/chests", "/chest_small/PullCount", "1", "and no pulls"},
        {"chests/chests", "/chest_small/GuaranteedReward/Gear", R"("trusty_bat")", "has already"},
        {"chests/chests", "/chest_wood/tierQuantities", R"({"common": [1]})", "no gear in tour 1"},
        {"chests/chest_queues", "/DefaultChestQueue/ChestQueue/3", R"("chest_small")", "must not give it"},
        {"chests/chest_queues", "/ChestQueueData/0/ChestQueue", "[]", "is empty"},
        {"chests/chest_queues", "/MaxTimedChests", "5", "1 to 4 slots"},

        {"cosmetics/costumes", "/ninja/Rarity", R"("Uncommon")", "'ninja' is Uncommon"},
        {"cosmetics/costumes", "/ninja/FragmentCount", "0", "needs no fragments"},
        {"cosmetics/costumes", "/ninja/IconAsset", R"("costumes/wizard")", "shows the icon 'costumes/wizard' of"},
        {"cosmetics/trails", "/flames/Id", R"("hot|heels")", "cannot store the id"},
        {"cosmetics/trails", "/flames/Rarity", R"("Mythic")", "no fallback for Mythic Trail"},
        {"configs/ShopConfigs", "/rewardTypeRarityGemConversionPair/0/conversion", "[]", "no gem conversion for"},
        {"configs/ShopConfigs", "/chestPacks/chestPacks/0/id", R"("coins_pile")", "'coins_pile' is empty or used twice"},
        {"configs/ShopConfigs", "/luckySpinPacks/luckySpinPacks/0/costumeId", R"("gone")", "'gone' of"},
        {"shop/ticket_settings", "/Capacity", "9", "tickets do not refill"},
    };
    // clang-format on
    for (const Breakage& each : breakages) {
        // The edit runs before EditTable returns, so it may refer to `each`.
        EditTable(each.file, [&](Json& json) { json[Json::json_pointer{each.pointer}] = ParseJson(each.value); });
        EXPECT_THAT(CheckTables(), Contains(HasSubstr(each.problem))) << each.file << each.pointer;
    }

    // 13 is one more than the limit. The copies of one tour may break other rules too, which
    // Contains lets pass.
    EditTable("progress/tour_database", [](Json& json) { json["Tours"] = std::vector<std::string>(13, "sunny_park"); });
    EXPECT_THAT(CheckTables(), Contains(HasSubstr("1 to 12 tours")));
}

} // namespace
} // namespace Composition
