/*
 * Checks costumes, trails and smash effects from two sides: through the service that the game uses
 * and through the raw strings it stores. Several tests write a string, call Restart and look at
 * what the service makes of it, so the stored format is part of what they fix. The rest cover the
 * inventories underneath, the random looks of opponents and the conversions between the enums.
 */
#include "app/configs/TourConfigs.h"
#include "rewards/RewardsTest.h"
#include "rewards/customization/EnumExtensions.h"

namespace CustomizationSystem {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr auto CostumeSlots = "inventory_customize_costumes_inventory_slots";
constexpr auto FragmentSlots = "inventory_customize_costume_fragments_inventory_slots";

class CustomizationTest : public Testing::RewardsTest {
protected:
    // Reads or writes the saved string itself, past the services. A value set here is picked up by
    // the services after Restart.
    static ISavableData<std::string> Stored(std::string key) {
        return Get<ISavableDataFactory>()->Create<std::string>(std::move(key));
    }
};

TEST_F(CustomizationTest, ANewPlayerOwnsAndWearsTheDefaults) {
    EXPECT_EQ(Stored("InventoryService_inventories").Get(),
              "customize_costumes_inventory,customize_costume_fragments_inventory,customize_trails_inventory,"
              "customize_smashfxs_inventory");
    // A slot is written as id, item type and amount, split by commas; several slots are joined by
    // a bar.
    EXPECT_EQ(Stored(CostumeSlots).Get(), "rookie,InventorySystem.Item,1");
    EXPECT_EQ(Stored("CustomizationService_activeCostume").Get(), "rookie");
    EXPECT_EQ(Stored("CustomizationService_activeTrail").Get(), "dust");
    EXPECT_EQ(Stored("CustomizationService_activeSmashFX").Get(), "pow");
}

TEST_F(CustomizationTest, OnlyRealChangesAreAnnouncedAndTheyLast) {
    std::vector<std::string> heard;
    const auto service = Cosmetics();
    for (auto* event : {&service->OnCostumeAdded, &service->OnCostumeRemoved, &service->OnActiveCostumeChanged})
        event->Subscribe(service, [&](const std::string& id) { heard.push_back(id); });
    // The second round repeats calls that no longer change anything, so each event must be heard
    // once, not twice.
    for (int time = 0; time < 2; ++time) {
        service->AddCostume("ninja");
        service->RemoveCostume("rookie");
        service->SetActiveCostume(Assets::Get<CostumeData>("chef"));
    }
    EXPECT_THAT(heard, ElementsAre("ninja", "rookie", "chef"));
    service->AddCostumeFragment("dino", 999);
    service->AddWildCostumeFragment(CosmeticRarity::Epic, 2);

    Restart();
    EXPECT_EQ(Cosmetics()->GetActiveCostume()->Id, "chef");
    // The 999 fragments have brought the dino costume with them. The chef is worn without being
    // owned, and the removed default does not come back on restart.
    EXPECT_EQ(Stored(CostumeSlots).Get(), "ninja,InventorySystem.Item,1|dino,InventorySystem.Item,1");
    EXPECT_EQ(Stored(FragmentSlots).Get(),
              "dino,InventorySystem.Item,999|COSTUME_WILD_FRAGMENT_EPIC,InventorySystem.Item,2");
}

TEST_F(CustomizationTest, DamagedEntriesAreSkippedAndUnknownCosmeticsKept) {
    // Damaged here are rookie, which lacks its type and amount, chef with another type, pirate
    // with an amount that is no number, and the second entry for gone. The first entry for gone is
    // well formed, so it is kept although the game has no such costume.
    Stored(CostumeSlots)
        .Set("rookie|chef,Other,1|pirate,InventorySystem.Item,1x|gone,InventorySystem.Item,1|"
             "gone,InventorySystem.Item,7|ninja,InventorySystem.Item,1");
    Stored("CustomizationService_activeCostume").Set("gone");
    Restart();
    // Four damaged entries, and the worn costume that is gone.
    EXPECT_EQ(TakeWarnings().size(), 5u);
    EXPECT_EQ(Cosmetics()->GetActiveCostume()->Id, "rookie");
    // Removing an item makes the inventory write itself out again, which shows what it kept: gone
    // with the amount 1 of its first entry, not the 7 of the repeated one.
    Cosmetics()->RemoveCostume("ninja");
    EXPECT_EQ(Stored(CostumeSlots).Get(), "gone,InventorySystem.Item,1");
}

TEST_F(CustomizationTest, AWornIdThatTheGameDoesNotKnowGivesWayToTheDefaultWithOneLine) {
    // Other than the defaults, so that a stand-in shows.
    Cosmetics()->SetActiveCostume(Assets::Get<CostumeData>("chef"));
    Cosmetics()->SetActiveTrail(Assets::Get<TrailData>("flames"));
    Cosmetics()->SetActiveSmashFX(Assets::Get<SmashFXData>("splat"));
    const auto worn = [] {
        const auto service = Cosmetics();
        return std::vector<std::string>{service->GetActiveCostume()->Id, service->GetActiveTrailData()->Id,
                                        service->GetActiveSmashFX()->Id};
    };
    struct Case {
        const char* key;
        std::vector<std::string> worn;
    };
    const Case cases[] = {
        {"CustomizationService_activeCostume", {"rookie", "flames", "splat"}},
        {"CustomizationService_activeTrail", {"chef", "dust", "splat"}},
        {"CustomizationService_activeSmashFX", {"chef", "flames", "pow"}},
    };
    // Each round spoils one key and expects the other two cosmetics to stay as they were worn, so
    // a fallback that resets all three would fail.
    for (const Case& each : cases) {
        const std::string before = Stored(each.key).Get();
        Stored(each.key).Set("retired");
        Restart();
        EXPECT_EQ(worn(), each.worn) << each.key;
        const std::vector<std::string> warnings = TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u) << each.key;
        EXPECT_THAT(warnings.front(), HasSubstr("'retired'"));
        EXPECT_EQ(Stored(each.key).Get(), "retired") << "the save is left as it is";
        // Put back so that the next round's restart finds one unknown id, not two.
        Stored(each.key).Set(before);
    }
}

TEST_F(CustomizationTest, AnInventoryKeepsItsItemsWhileItIsRemoved) {
    using InventorySystem::InventoryService;
    const auto bag = Get<InventoryService>()->GetOrAddInventory("bag");
    bag->AddItem({"a"}, 2);
    bag->AddItem({"b"}, 3);
    bag->AddItem({"c"}, 4);
    // Taking 5 from 2 stops at 0 and keeps the slot, as the stored string shows.
    bag->AddItem({"a"}, -5);
    // RemoveItem also accepts more than there is, 5 of 3, but drops the slot, so the second call
    // finds nothing and returns false.
    EXPECT_TRUE(bag->RemoveItem("b", 5));
    EXPECT_FALSE(bag->RemoveItem("b", 1));
    EXPECT_EQ(Stored("inventory_bag_slots").Get(), "a,InventorySystem.Item,0|c,InventorySystem.Item,4");

    EXPECT_TRUE(Get<InventoryService>()->RemoveInventory("bag"));
    Restart();
    EXPECT_FALSE(Get<InventoryService>()->HasInventory("bag"));
    // Removing the inventory takes it off the list but leaves its slots stored under their own
    // key, so adding it again brings back the 4 of c.
    EXPECT_EQ(Get<InventoryService>()->GetOrAddInventory("bag")->GetAmount("c"), 4);
    // This service comes straight from Make and has not been initialized, so even a question about
    // it throws.
    EXPECT_THROW(Make<InventoryService>()->HasInventory("bag"), InventorySystem::InventoryNotInitializedException);
}

TEST_F(CustomizationTest, OpponentsDressByTheWeightsOrElseInTheDefaults) {
    auto& tours = Get<TourConfigs>()->GetData().customizationIDAccordingTours;
    // Zero weights rule an entry out: dino is the one costume that can be drawn, and splat never
    // is, which leaves the default pow.
    tours = {{.customizationWeights = {{LuckySpinRewardType::Costume, {{"chef", 0}, {"dino", 1}}},
                                       {LuckySpinRewardType::Trail, {{"flames", 1}}},
                                       {LuckySpinRewardType::SmashFX, {{"splat", 0}}}}}};
    EXPECT_EQ(Cosmetics()->GetRandomCostume()->Id, "dino");
    // The weights already name flames, but the default trail is given until a later tour is
    // reached; the same row then serves tour 3.
    EXPECT_EQ(Cosmetics()->GetRandomTrail()->Id, "dust");

    ReachTour(3);
    EXPECT_EQ(Cosmetics()->GetRandomTrail()->Id, "flames");
    EXPECT_EQ(Cosmetics()->GetRandomSmashFX()->Id, "pow");
    tours.clear();
    EXPECT_EQ(Cosmetics()->GetRandomCostume()->Id, "rookie");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

/// The shop's and the lucky spin's names of a currency meet in its row of the currency table.
using EnumExtensionsTest = Testing::GameTest;

TEST_F(EnumExtensionsTest, ConvertsBothWaysAndRefusesWhatHasNoTwin) {
    using namespace EnumExtensions;
    // Walks through every value, so a kind added to the lucky spin without a twin in the shop
    // fails here.
    for (const auto kind : EnumValues<LuckySpinRewardType>())
        EXPECT_EQ(ToLuckySpinRewardType(ToRewardType(kind)), kind);
    EXPECT_EQ(ToRarity(ToCustomizationRarity(Rarity::Epic)), Rarity::Epic);
    EXPECT_THROW(ToRarity(CosmeticRarity::Uncommon), std::out_of_range);
    EXPECT_THROW(ToLuckySpinRewardType(Shop::RewardType::Gear), std::out_of_range);
}

} // namespace
} // namespace CustomizationSystem
