/*
 * Operates the customization debug page the way a tester does, by writing values to named console
 * options, and checks the effect on the cosmetics service, the currency balances and the log.
 * Options that take a value, such as "Costume ID", are written first and the action that uses them
 * is run afterwards. The fallback database and service are bound as well, since unlocking an owned
 * costume draws on them.
 */
#include "engine/debug/DebugConsole.h"
#include "menu/debug/DebugCustomizationOptions.h"
#include "rewards/RewardsTest.h"
#include "rewards/fallback/FallbackRewardService.h"

namespace CustomizationSystem::Debugging {
namespace {

class DebugCustomizationTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Scope().Bind(&Assets::Get<Rewards::FallbackRewardDatabase>());
        Scope().InstantiateAndBind<Rewards::FallbackRewardService>();
        Scope().InstantiateAndBind<DebugCustomizationOptions>();
    }

    static void Run(const std::string& option, const std::string& value = "") {
        const auto found = System<DebugConsole>().Find("Customization/" + option);
        // A failed assertion here leaves only Run, not the test that called it, so the message
        // names the option that was not found.
        ASSERT_TRUE(found) << option;
        found->write(value);
    }

    // The result follows the order of GetAllCostumes, not the order of unlocking, so expected
    // lists must be written in that order too.
    static std::vector<std::string> OwnedCostumes() {
        std::vector<std::string> owned;
        for (const CostumeData* costume : Cosmetics()->GetAllCostumes()) {
            if (Cosmetics()->HasCostume(costume->Id))
                owned.push_back(costume->Id);
        }
        return owned;
    }
};

TEST_F(DebugCustomizationTest, ResetCostumesEmptiesEveryOtherCostumesFragmentsAndKeepsWhatIsWorn) {
    const CostumeData& ninja = *Assets::Get<CustomizationDatabase>().GetCostume("ninja");
    Cosmetics()->AddCostume("ninja");
    Cosmetics()->SetActiveCostume(ninja);
    Cosmetics()->AddCostumeFragment("pirate", 3);
    Cosmetics()->AddWildCostumeFragment(CosmeticRarity::Rare, 2);
    std::vector<std::pair<std::string, int>> updates;
    std::vector<std::string> removed;
    const Ref<CustomizationService> owner = Cosmetics();
    Cosmetics()->OnCostumeFragmentUpdated.Subscribe(
        owner, [&](const std::string& id, int amount) { updates.emplace_back(id, amount); });
    Cosmetics()->OnCostumeRemoved.Subscribe(owner, [&](const std::string& id) { removed.push_back(id); });

    Run("Reset Costumes");

    // An update to 0 is expected for every costume but the default, including those that had no
    // fragments, and in the order of GetAllCostumes. Only pirate had any to lose.
    std::vector<std::pair<std::string, int>> expected;
    for (const CostumeData* costume : Cosmetics()->GetAllCostumes()) {
        if (costume != Cosmetics()->GetDefaultCostume())
            expected.emplace_back(costume->Id, 0);
    }
    EXPECT_EQ(updates, expected);
    EXPECT_EQ(removed, std::vector<std::string>{"ninja"});
    EXPECT_EQ(OwnedCostumes(), std::vector<std::string>{Cosmetics()->GetDefaultCostume()->Id});
    // Ninja is no longer owned but is still worn: the reset takes it out of the inventory without
    // changing the active costume.
    EXPECT_EQ(Cosmetics()->GetActiveCostume(), &ninja);
    EXPECT_EQ(Cosmetics()->GetWildCostumeFragmentAmount(CosmeticRarity::Rare), 2);
}

TEST_F(DebugCustomizationTest, UnlockCostumeWithIdGrantsItOrTheFallbacksCostumeButNeverGems) {
    const std::string rookie = Cosmetics()->GetDefaultCostume()->Id;
    // Each case gives the costumes owned beforehand, the id asked for and the full list expected
    // afterwards. With knight owned, asking for knight again adds astronaut; an unknown id adds
    // nothing.
    struct Case {
        std::vector<std::string> owned;
        const char* id;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{}, "viking", {rookie, "viking"}},
        // Owned already: the next of its rarity that the player lacks.
        {{"knight"}, "knight", {rookie, "knight", "astronaut"}},
        // The only one of its rarity, owned: the fallback gives gems, which this page does not grant.
        {{"wizard"}, "wizard", {rookie, "wizard"}},
        {{}, "nobody", {rookie}},
    };
    for (const Case& each : cases) {
        // The cases share one inventory, so each starts from the default costume alone.
        Run("Reset Costumes");
        for (const std::string& id : each.owned)
            Cosmetics()->AddCostume(id);
        // Read after the setup and compared after the unlock, so a fallback that paid out gems
        // would show here.
        const float gems = GetBalance("gem");
        Run("Costume ID", each.id);
        Run("Unlock Costume with Id");
        EXPECT_EQ(OwnedCostumes(), each.after) << each.id;
        EXPECT_EQ(GetBalance("gem"), gems) << each.id;
    }
}

TEST_F(DebugCustomizationTest, TheChosenCosmeticIsGrantedAsARewardCurrenciesOnlyShownAndTheInventoriesLogged) {
    Run("Log Inventories");
    EXPECT_THAT(TakeInfos(), ::testing::IsSupersetOf({"customize_costumes_inventory:\nrookie,1",
                                                      "customize_costume_fragments_inventory:\n"}));

    Run("Trail", "flames");
    Run("Get Trail Reward");
    EXPECT_TRUE(Cosmetics()->HasTrail("flames"));
    Run("SmashFX", "splat");
    Run("Get SmashFX Reward");
    EXPECT_TRUE(Cosmetics()->HasSmashFX("splat"));
    Run("Costume", "dino");
    Run("Get Costume Fragment Reward");
    // A costume chosen on the page is granted as 999 fragments.
    EXPECT_EQ(Cosmetics()->GetCostumeFragmentAmount("dino"), 999);

    const float gold = GetBalance("gold");
    Run("Get Gold Reward");
    EXPECT_EQ(GetBalance("gold"), gold);
}

} // namespace
} // namespace CustomizationSystem::Debugging
