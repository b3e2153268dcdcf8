/*
 * Checks the rule that a coin pack must give more gold for a gem than the chest packs do, even at
 * the largest gold multiplier. Each case changes the first coin pack in a copy of the default
 * configuration and compares the problems reported.
 */
#include "app/configs/ShopConfigs.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigInstaller.h"
#include "game_support/GameTest.h"
#include "shop/ShopChecks.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CoinPackWorthTest : public Testing::GameTest {
protected:
    // Only the amount changes while the price stays, so the worth follows the pile: 200 coins are
    // 20 gold a gem, 100 coins are 10.
    static std::vector<std::string> Check(int pileAmount, float largestMultiplier) {
        App::ShopConfigData config = VornGames::Framework::Configs::ConfigInstaller::GetDefaults<App::ShopConfigs>();
        config.coinPacks.coinPacks.at(0).amount = pileAmount;
        std::vector<std::string> problems;
        Shop::CheckCoinPacksKeepTheirWorth({problems, "shop"}, config, largestMultiplier);
        return problems;
    }
};

TEST_F(CoinPackWorthTest, APackMustOutdoEveryChestPacksGoldInTheRichestTour) {
    EXPECT_THAT(Check(200, 5), IsEmpty()) << "the shipped pile, 20 gold a gem, against the silver chest's 18";
    // At multiplier 5 the silver chest's 18 stays below 20; at 6 it passes it. `ElementsAre` also
    // fixes the number and order of the problems, so an additional one fails the test.
    EXPECT_THAT(Check(200, 6), ElementsAre(HasSubstr("'coins_pile' gives 20.0 gold a gem, where 'pack_silver'")));
    EXPECT_THAT(Check(100, 1), IsEmpty()) << "in the first tour every chest gives far less";
    EXPECT_THAT(Check(100, 5),
                ElementsAre(HasSubstr("'pack_silver'"), HasSubstr("'pack_gold'"), HasSubstr("'pack_magic'")));
}

} // namespace
