/*
 * Feeds good and broken season content to the config parser and to registration, and checks how
 * far a fault spreads. A bad reward costs only its own place in a level, whereas bad levels keep
 * the whole season off. In both cases one warning names the problem and the rest goes on working.
 * The last two tests cover repeated registration and the choice of the preview costume.
 */
#include "combat/gear/GearData.h"
#include "events/season_pass/SeasonPassEventConfig.h"
#include "missions/SeasonTest.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"

namespace Events::SeasonPass {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

using SeasonPassConfigTest = ::Testing::SeasonTest;

// Type and amount are taken as Json rather than as numbers, so that a case can pass a value of the
// wrong kind, such as "gold" for the type.
Json RewardRow(Json type, std::string id, Json amount) {
    return {{"rewardType", std::move(type)}, {"id", std::move(id)}, {"amount", std::move(amount)}};
}

TEST_F(SeasonPassConfigTest, ARewardThatCannotBeGrantedIsLeftOutOfItsLevel) {
    struct Case {
        Json reward;
        const char* problem;
    };
    // 2,000,000,000 still fits a 32-bit int, so that row is refused by a limit on the amount and
    // not by an overflow. It gets the same warning as an amount of 0.
    for (const Case& each : {Case{RewardRow(42, "", 5), "no reward type 42"},
                             {RewardRow(-1, "", 5), "no reward type -1"},
                             {RewardRow("gold", "", 5), "not a number"},
                             {RewardRow(1, "", 0), "no amount"},
                             {RewardRow(1, "", 2'000'000'000), "no amount"},
                             {RewardRow(4, "chest_of_nothing", 1), "no chest"},
                             {RewardRow(5, "no_one", 1), "no costume"},
                             {RewardRow(3, "", 1), "no gear"},
                             {"a chest", "not an object"}}) {
        SCOPED_TRACE(each.reward.dump());
        Json config = Levels({100, 150});
        config["seasonPassData"][1]["premiumReward"] = each.reward;
        const SeasonPassConfig parsed = SeasonPassEventConfig::ParseConfig(
            config,
            {Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>(),
             Assets::Get<CustomizationSystem::CustomizationDatabase>()},
            "season_1");
        ASSERT_THAT(parsed.seasonPassData, SizeIs(2));
        // The refused reward becomes an empty one and its level stays, so the level numbers and
        // the free reward beside it do not shift.
        EXPECT_EQ(parsed.seasonPassData[1].premiumReward, Shop::Reward{});
        EXPECT_EQ(parsed.seasonPassData[1].reward, (Shop::Reward{Shop::RewardType::Currency, "gold", 100}));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(each.problem)));
    }
}

TEST_F(SeasonPassConfigTest, ASeasonThatCannotBePlayedStaysOffAndHarmsNoOther) {
    OpenSeason("season_1");
    Json negative = Levels({100, -5});
    Json huge = Levels({100, 2'000'000'000});
    // The parentheses matter: they make 5000 levels of 10 points, where braces would make two
    // levels, 5000 and 10.
    Json endless = Levels(std::vector<int>(5000, 10));
    for (const Json& each : {Json{{"seasonPassData", Json::array()}}, Json::object(), Json{{"seasonPassData", 3}},
                             negative, huge, endless, Json("{ not json"), Json(5)}) {
        SCOPED_TRACE(each.dump());
        // The same id can be used on each pass because a refused season leaves no config behind.
        Register("season_2", each);
        EXPECT_FALSE(Service()->GetConfig("season_2"));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("season_2' stays off")));
    }
    EXPECT_EQ(Service()->GetSeasonPassEventConfig()->EventId(), "season_1");
    EXPECT_THAT(Service()->GetEvents(), SizeIs(1));

    // The backend may send the content as the text of an object.
    Register("season_3", Levels({10, 20}).dump(), ActivationType::Expired);
    ASSERT_TRUE(Service()->GetConfig("season_3"));
    EXPECT_EQ(Service()->GetConfig("season_3")->Config.GetMaxCurrency(), 30);
}

TEST_F(SeasonPassConfigTest, ASeasonIsRegisteredOnceWithItsFirstActivation) {
    Register("season_1", Levels({100}), ActivationType::Early);
    EXPECT_FALSE(Service()) << "an announced season leaves no trace";

    Register("season_0", Levels({100}), ActivationType::Expired);
    Register("season_1", Levels({100}));
    // Registering an id again replaces its levels, so the total becomes 100 + 200 = 300, but the
    // activation stays Ongoing and no third event is added.
    Register("season_1", Levels({100, 200}), ActivationType::Expired);
    ASSERT_THAT(Service()->GetEvents(), SizeIs(2));
    EXPECT_EQ(Service()->GetEvents()[1]->ActivationType, ActivationType::Ongoing);
    EXPECT_EQ(Service()->GetConfig("season_1")->Config.GetMaxCurrency(), 300) << "the newer levels";
    EXPECT_EQ(Service()->GetConfig("season_0")->Config.GetMaxCurrency(), 100) << "and no other's";
    EXPECT_EQ(Service()->GetSeasonPassEventConfig()->EventId(), "season_1");
}

TEST_F(SeasonPassConfigTest, ThePreviewCostumeIsTheHighestLevelsPremiumCostume) {
    SeasonPassConfig config;
    config.seasonPassData = {{.premiumReward = {Shop::RewardType::Costume, "ninja", 1}},
                             {.premiumReward = {Shop::RewardType::Costume, "dino", 1}},
                             {.premiumReward = {Shop::RewardType::Currency, "gold", 1}}};
    // The search runs from the last level down: the gold on top is no costume and is passed over,
    // so "dino" wins over "ninja" below it. A config without levels gives an empty id.
    EXPECT_EQ(config.GetPreviewCostumeId(), "dino");
    EXPECT_EQ(SeasonPassConfig{}.GetPreviewCostumeId(), "");
}

} // namespace
} // namespace Events::SeasonPass
