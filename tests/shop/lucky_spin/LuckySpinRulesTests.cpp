/*
 * Follows a spin from the pack's check, through the seeded draw, to the claim of the prize. The
 * check keeps out packs that the draw could not pick from, the draw turns a pack, a seed and an
 * ownership test into slots, and the claim grants the slot and counts the saved batch down. The
 * draw tests change the shared configuration or pass their own ownership test, while the claim
 * tests listen on the event bus for what was announced.
 */
#include "app/events/IEventBus.h"
#include "app/events/MissionEvents.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/LuckySpinDraw.h"
#include "shop/lucky_spin/LuckySpinEvents.h"
#include "shop/lucky_spin/LuckySpinPackCheck.h"
#include "shop/lucky_spin/LuckySpinTest.h"
#include "shop/packs/LuckySpinClaim.h"

namespace LuckySpinSystem {
namespace {

using Type = LuckySpinRewardType;
using ::testing::HasSubstr;

TEST_F(LuckySpinTest, APackThatWouldBreakTheDrawIsNeitherCheckedInNorListed) {
    const auto& cosmetics = Assets::Get<CustomizationSystem::CustomizationDatabase>();
    App::LuckySpinRewardData silent = Category(Type::Gem, 5, {"gem"});
    // The category can still be drawn by its own weight, but it has no item to pick. One sound
    // category beside it does not save the pack.
    silent.rewardItems[0].weight = 0;
    struct Case {
        LuckySpinPack pack;
        const char* problem;
    };
    const Case cases[] = {
        {Pack("", {Category(Type::Coin, 1, {"coin"})}), "has no id"},
        {Pack("zero", {Category(Type::Coin, 0, {"coin"})}), "has no prize with a weight"},
        {Pack("bare", {Category(Type::Coin, 1, {})}), "has no item with a weight"},
        {Pack("silent", {Category(Type::Coin, 1, {"coin"}), silent}), "has no item with a weight"},
        {Pack("ghost", {Category(Type::Trail, 1, {"hoverboard"})}), "the Trail 'hoverboard' of 'ghost' does not exist"},
    };
    for (const Case& each : cases) {
        const std::optional<std::string> problem = FindPackProblem(each.pack, Config(), cosmetics);
        ASSERT_TRUE(problem) << each.problem;
        EXPECT_THAT(*problem, HasSubstr(each.problem));
    }
    // A category of weight 0 is never drawn, so its empty item list is no problem.
    EXPECT_FALSE(FindPackProblem(Pack("fine", {Category(Type::Trail, 1, {"flames"}), Category(Type::Coin, 0, {})}),
                                 Config(), cosmetics));

    // The backend's packs pass the same checks: the good ones stay, in order, and each bad one is named once.
    std::vector<LuckySpinPack>& remote = Config().luckySpinPacks.luckySpinPacks;
    remote = {cases[1].pack, Pack("fine", {Category(Type::Coin, 2, {"coin"})}), cases[4].pack};
    const Ref<Shop::ShopService> shop = Get<Shop::ShopService>();
    // The second listing must give the same result without logging again: two bad packs, two
    // warnings in all.
    for (int i = 0; i < 2; ++i) {
        const Shop::IShopPacks listed = shop->GetShopPacks(Shop::ProductType::LuckySpin);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(std::get<LuckySpinPack>(listed[0]).id, "fine");
    }
    EXPECT_EQ(TakeWarnings().size(), 2u);
}

TEST_F(LuckySpinTest, ASeedRepeatsItsSlotsAndCategoriesComeByTheirWeight) {
    const LuckySpinPack pack = Pack("mix", {Category(Type::Coin, 70, {"a", "b"}, Rarity::Common, 100),
                                            Category(Type::Trail, 0, {"flames"}), Category(Type::Gem, 30, {"g"})});
    // With nothing owned, no slot is swapped for another, so the counts below depend on the
    // weights alone.
    const auto never = [](Type, std::string_view) { return false; };
    LuckySpinDraw draw{pack, 42, Config(), never};
    ASSERT_EQ(draw.GetPickList().size(), 100u);
    // The list holds one pointer per unit of weight, 70 + 0 + 30 here. They point into the draw's
    // own pack, so the projection maps its first category to the local one before comparing.
    EXPECT_EQ(std::ranges::count(
                  draw.GetPickList(), &pack.rewardData[0],
                  [&](auto* each) { return &draw.GetPack().rewardData[0] == each ? &pack.rewardData[0] : each; }),
              70);

    const auto firstNine = [&](int seed) {
        LuckySpinDraw fresh{pack, seed, Config(), never};
        std::vector<LuckySpinSlot> slots;
        for (int i = 0; i < 9; ++i)
            slots.push_back(fresh.Draw());
        // The two numbers that follow the slots are compared as well, so the generator must also
        // be in the same state after nine draws.
        return std::pair{slots, std::pair{fresh.NextDouble(), fresh.NextDouble()}};
    };
    EXPECT_EQ(firstNine(42), firstNine(42));
    EXPECT_NE(firstNine(42), firstNine(43));

    int coins = 0;
    for (int i = 0; i < 2000; ++i) {
        const LuckySpinSlot slot = draw.Draw();
        EXPECT_NE(slot.type, Type::Trail) << "a category of no weight never shows";
        coins += slot.type == Type::Coin;
    }
    // Allows between 1320 and 1480 coins in 2000 draws. The seed is fixed, so the count does not
    // vary from run to run.
    EXPECT_NEAR(coins / 2000.0, 0.7, 0.04);
}

TEST_F(LuckySpinTest, AnOwnedCosmeticGivesWayToOneThatIsNotOwnedInItsOwnCatalogue) {
    // "flames" is owned as a trail. Asked of the costumes' catalogue, as the drawn category is, it looked free.
    const std::set<std::pair<Type, std::string>> owned{
        {Type::Costume, "viking"}, {Type::CostumeFragment, "viking"}, {Type::Trail, "flames"}};
    // A fragment counts as owned when its costume is, so it is looked up under the costume's type.
    const auto isOwned = [&](Type type, std::string_view id) {
        return owned.contains({type == Type::CostumeFragment ? Type::Costume : type, std::string{id}});
    };
    struct Case {
        LuckySpinPack pack;
        std::set<std::string> shown;
    };
    // In turn: the owned costume gives way to the free trail despite its greater weight; with both
    // cosmetics owned the tickets remain; with nothing else left the slot pays coins.
    const Case cases[] = {
        {Pack("p", {Category(Type::Costume, 5, {"viking"}), Category(Type::Trail, 1, {"flames", "bubbles"})}),
         {"bubbles"}},
        {Pack("p", {Category(Type::Costume, 5, {"viking"}), Category(Type::Trail, 1, {"flames"}),
                    Category(Type::Ticket, 1, {"tickets"})}),
         {"tickets"}},
        {Pack("p", {Category(Type::CostumeFragment, 1, {"viking"}), Category(Type::Trail, 1, {"flames"})}), {"coin"}},
    };
    for (const Case& each : cases) {
        LuckySpinDraw draw{each.pack, 7, Config(), isOwned};
        std::set<std::string> shown;
        for (int i = 0; i < 200; ++i)
            shown.insert(draw.Draw().item.id);
        // The sets must match exactly, so a single owned item in 200 draws fails the case.
        EXPECT_EQ(shown, each.shown) << each.pack.rewardData.size();
    }
}

TEST_F(LuckySpinTest, AllOwnedPaysTheCosmeticsWorthInCoinsRoundingHalvesToEven) {
    struct Case {
        float coinsPerGem;
        int gems;
        int amount;
        int coins;
    };
    // Coins are coins per gem, times gems, times amount: 10 * 50 * 2 = 1000. Both 2.5 and 3.5 go
    // to the even neighbour, 2 and 4, and an amount of 0 is paid as one.
    for (const Case& each : {Case{10, 50, 2, 1000}, {2.5f, 1, 1, 2}, {3.5f, 1, 1, 4}, {10, 50, 0, 500}}) {
        Config().coinMultiplierAccordingToGem = each.coinsPerGem;
        // The worth is looked up by type and then rarity, so the pack below has to use this same
        // pair.
        Config().rewardTypeRarityGemConversionPair = {{Type::CostumeFragment, {{Rarity::Epic, each.gems}}}};
        const LuckySpinPack pack =
            Pack("p", {Category(Type::CostumeFragment, 1, {"ninja"}, Rarity::Epic, each.amount)});
        const LuckySpinSlot slot = LuckySpinDraw{pack, 1, Config(), [](Type, std::string_view) { return true; }}.Draw();
        EXPECT_EQ(slot.type, Type::Coin);
        EXPECT_EQ(slot.item.label, "Coin");
        EXPECT_EQ(slot.GetAmount(), each.coins) << each.coinsPerGem << " " << each.amount;
    }
}

/// The claim of the slot that the wheel stopped on.
class LuckySpinClaimTest : public LuckySpinTest {
protected:
    void SetUp() override {
        LuckySpinTest::SetUp();
        // The claim is built as a field, before SetUp runs, so it gets its dependencies here.
        InjectionContainer::GetInjector().Inject(claim);
        Get<IEventBus>()->Subscribe<Events::LuckySpinOpenedEvent>(
            claim, [this](const Events::LuckySpinOpenedEvent& opened) { heard.push_back(opened.RewardInfo); });
        Get<IEventBus>()->Subscribe<MissionEvents::LuckySpinSpinned>(claim, [this] { ++spins; });
    }

    Owned<LuckySpinClaim> claim = Make<LuckySpinClaim>();
    std::vector<RewardInfoPtr> heard;
    int spins = 0;
};

TEST_F(LuckySpinClaimTest, APrizeIsGrantedAndTheBatchCountedDownInTheSameCall) {
    const LuckySpinPack pack = Pack("spin_daily", {});
    Batch().Start("spin_daily", 3, 17);
    // Read beforehand, so the check holds whatever balance a new player starts with.
    const float gold = GetBalance("gold");
    const RewardInfoPtr coins = claim->Claim(
        {.item = {.label = "Coins", .id = "pile", .amount = 250, .weight = 1}, .type = Type::Coin}, pack, "paid");
    EXPECT_EQ(GetBalance("gold"), gold + 250) << "no longer left to the reveal";
    EXPECT_EQ(Batch().GetCount(), 2);
    // A seed repeats its slots, so the spins that remain need a new one after each claim.
    EXPECT_NE(Batch().GetSeed(), 17);
    EXPECT_EQ(Batch().GetPackId(), "spin_daily");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], coins);
    EXPECT_EQ(spins, 1);
    const std::vector<Json> events = GetEvents(LuckySpinClaim::AnalyticsEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["category"], "spin_daily");
    EXPECT_EQ(events[0]["reward_id"], "lucky_spin_pile");
    EXPECT_EQ(events[0]["reward_amount"], 250);
    EXPECT_EQ(events[0]["entered_type"], "paid");

    claim->Claim({.item = {.id = "bubbles"}, .type = Type::Trail}, pack, "paid");
    EXPECT_TRUE(Cosmetics()->HasTrail("bubbles"));
    claim->Claim({.item = {.id = "ninja", .amount = 0}, .type = Type::CostumeFragment}, pack, "paid");
    EXPECT_EQ(Cosmetics()->GetCostumeFragmentAmount("ninja"), 1) << "an amount below 1 gives one";
    // Three claims have used up the three spins of the batch.
    EXPECT_EQ(Batch().GetCount(), 0);
}

TEST_F(LuckySpinClaimTest, APrizeThatGivesNothingShowsNothingButStillCountsTheSpin) {
    Batch().Start("p", 2, 5);
    // No such trail exists, so the claim logs an error and returns null instead of a prize to
    // reveal.
    EXPECT_EQ(claim->Claim({.item = {.id = "hoverboard"}, .type = Type::Trail}, Pack("p", {}), "free"), nullptr);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(Batch().GetCount(), 1);
    EXPECT_EQ(spins, 1);
}

} // namespace
} // namespace LuckySpinSystem
