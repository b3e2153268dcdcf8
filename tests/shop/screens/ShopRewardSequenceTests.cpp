/*
 * Checks how the shop hands out rewards: the whole list is granted inside the call, and the
 * screens that reveal it follow one by one over later frames. The tests start a task on
 * ShopRewardSequence, compare balances and ownership before the first Step, then step frames and
 * close screens until the task is done. The host node stands for the menu screen and owns the
 * sequence's work and the callback counter. The bar list is empty throughout, so currencies are
 * not flown to a bar.
 */
#include "app/economy/CurrencyDatabase.h"
#include "combat/gear/GearSave.h"
#include "core/currency/CurrencySave.h"
#include "progression/road/screens/unlocks/GearReveal.h"
#include "progression/road/screens/unlocks/GearUnlockedScreen.h"
#include "rewards/RewardsTest.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/screens/ShopRewardSequence.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"

namespace {

using namespace Shop;
using LuckySpinSystem::LuckySpinRewardScreen;
using Shop::UI::ShopRewardSequence;

/// A screen of the menu that gives rewards, with the reveals above it and no shop.
class ShopRewards : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        frame = MakeFrame({"screens/rewards/RewardSequence", "screens/shop/LuckySpinReward",
                           "screens/gear/GearUnlocked", "screens/Toast"});
        host = Node::Create("host", &frame->GetCanvasRoot());
        Step();
    }

    /// Counts how often the bars are told of each currency.
    void CountCallbacks() {
        Get<CurrencySave>()->OnCurrencyChanged.Subscribe(host, [this](const std::string& uid) { ++callbacks[uid]; });
    }
    static bool Owns(LuckySpinRewardType kind, std::string_view id) { return Cosmetics()->HasCosmetic(kind, id); }
    /// The reward that the open single-reward screen shows, if one is open.
    RewardInfoPtr ShownSingle() const {
        if (!frame->IsOpened<LuckySpinRewardScreen>())
            return nullptr;
        return frame->Get<LuckySpinRewardScreen>()->Parameters.RewardInfo;
    }

    Ref<UIFrame> frame;
    Ref<Node> host;
    std::map<std::string, int> callbacks;
};

TEST_F(ShopRewards, GrantsTheWholeListFirstThenShowsEachRevealInTurn) {
    SetBalance("gold", 0);
    SetBalance("gem", 0);
    // Kinds are mixed on purpose, so that granting in list order and showing in list order can be
    // told apart. The last entry has no kind and must leave no trace.
    Product product;
    product.rewards = {{RewardType::Currency, "gold", 500},
                       {RewardType::Trail, "flames", 1},
                       {RewardType::Currency, "gem", 20},
                       {RewardType::Chest, "chest_silver", 2},
                       {RewardType::Trail, "rainbow", 1},
                       {RewardType::Currency, "gold", 100},
                       {RewardType::None, "", 7}};
    const Owned<ShopRewardSequence> sequence =
        InjectionContainer::GetInjector().Instantiate<ShopRewardSequence>(host, std::vector<Ref<CurrencyBar>>{});
    // The task runs up to its first wait within this call, so what is read before the first Step
    // has been granted without waiting for a screen.
    Task<> shown = sequence->GiveRewardsProduct(product, "shop_bundle");

    // Before a single frame: both golds, both trails and both chests' rolls, whose currencies are counted below.
    const float goldBefore = GetBalance("gold");
    const float gemsBefore = GetBalance("gem");
    EXPECT_TRUE(Owns(LuckySpinRewardType::Trail, "flames"));
    EXPECT_TRUE(Owns(LuckySpinRewardType::Trail, "rainbow"));

    // Then the chest's two rolls, each on its own screen, and the two trails one after another.
    std::vector<std::string> seen;
    int chestGold = 0;
    int chestGems = 0;
    // The cap of 400 frames makes a reveal that never ends fail the IsDone check below rather than
    // hang the test.
    for (int i = 0; i < 400 && !shown.IsDone(); ++i) {
        Step();
        if (frame->IsOpened<Rewards::RewardSequenceScreen>()) {
            seen.push_back("chest");
            const Ref<Rewards::RewardSequenceScreen> chest = frame->Get<Rewards::RewardSequenceScreen>();
            // Read before the chest closes, to add up what the rolls gave.
            chestGold += GetCurrencyAmount(chest->Parameters.Rewards, Assets::Get<CurrencyDatabase>().Gold());
            chestGems += GetCurrencyAmount(chest->Parameters.Rewards, Assets::Get<CurrencyDatabase>().Gem());
            chest->Close();
        } else if (const RewardInfoPtr single = ShownSingle()) {
            // A cast to a reference throws if the shown reward is not a cosmetic, so a wrong kind
            // on this screen fails the test.
            seen.push_back(dynamic_cast<const Rewards::CosmeticRewardInfo&>(*single).Cosmetic->Id);
            frame->Get<LuckySpinRewardScreen>()->Close();
        }
    }
    EXPECT_TRUE(shown.IsDone());
    // Two chests in one entry give two screens, and plain currencies give none.
    EXPECT_EQ(seen, (std::vector<std::string>{"flames", "chest", "chest", "rainbow"}));
    EXPECT_GT(chestGold, 0) << "each chest's roll gives gold";
    // 500 + 100 = 600 gold from the list, plus what the chests rolled. It matches the balance read
    // before any screen opened, so the rolls were made and paid up front.
    EXPECT_EQ(goldBefore, 600 + chestGold);
    EXPECT_EQ(gemsBefore, 20 + chestGems);
}

TEST_F(ShopRewards, GearIsShownOnTheMenusGearScreenWhereThereIsOne) {
    const Owned<ShopRewardSequence> sequence =
        InjectionContainer::GetInjector().Instantiate<ShopRewardSequence>(host, std::vector<Ref<CurrencyBar>>{});
    // Looks the entry up again on every call, so it sees later grants.
    const auto copies = [] { return Get<Combat::GearSave>()->GetGearEntrySave("lucky_tee").Copies; };

    // Outside the menu nothing shows it, and it is given all the same.
    Task<> unseen = sequence->GiveReward({RewardType::Gear, "lucky_tee", 2}, "shop_bundle");
    Step();
    EXPECT_TRUE(unseen.IsDone());
    EXPECT_EQ(copies(), 1) << "the first of the two makes it the player's";

    // Bound after the sequence was made, and the same sequence uses it in the next call, so it is
    // looked up when gear is given and not when the sequence is built.
    Scope().InstantiateAndBind<Progression::GearReveal, App::IGearReveal>();
    Task<> shown =
        sequence->GiveRewards("shop_bundle", {{RewardType::Gear, "lucky_tee", 3}, {RewardType::Trail, "flames", 1}});
    // The gear is owned by now, so all three count as copies: 1 + 3 = 4.
    EXPECT_EQ(copies(), 4) << "granted before it is shown";
    Step();
    ASSERT_TRUE(frame->IsOpened<Combat::GearUnlockedScreen>());
    const Ref<Node> count = frame->Get<Combat::GearUnlockedScreen>()->GetNode().Find("countText");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetComponent<Label>()->GetPlainText(), "+3");
    EXPECT_FALSE(ShownSingle()) << "the trail waits for the gear screen";
    frame->Get<Combat::GearUnlockedScreen>()->Close();
    // Closing one screen and opening the next takes more than one frame.
    Step(3);
    EXPECT_TRUE(ShownSingle());
    frame->Get<LuckySpinRewardScreen>()->Close();
    Step(3);
    EXPECT_TRUE(shown.IsDone());
}

TEST_F(ShopRewards, WithoutABarOrAShopTheBarsAreToldAtOnce) {
    // Subscribed before the rewards are given, since the bars are told during the grant or right
    // after it and a late listener would count 0.
    CountCallbacks();
    const Owned<ShopRewardSequence> sequence =
        InjectionContainer::GetInjector().Instantiate<ShopRewardSequence>(host, std::vector<Ref<CurrencyBar>>{});
    Task<> shown =
        sequence->GiveRewards("debug", {{RewardType::Currency, "gem", 30}, {RewardType::Currency, "ticket", 2}});
    Step();
    EXPECT_TRUE(shown.IsDone());
    EXPECT_EQ(callbacks["gem"], 1);
    EXPECT_EQ(callbacks["ticket"], 1);
}

TEST_F(ShopRewards, BadEntriesAreLeftOutAndTheRestGranted) {
    SetBalance("gold", 0);
    const Owned<ShopRewardSequence> sequence =
        InjectionContainer::GetInjector().Instantiate<ShopRewardSequence>(host, std::vector<Ref<CurrencyBar>>{});
    // An entry of no kind and a chest with an amount of 0 are skipped silently; only the unknown
    // trail logs an error. The gold comes last to prove that the loop goes on past them.
    Task<> shown = sequence->GiveRewards("debug", {{RewardType::None, "", 0},
                                                   {RewardType::Trail, "no_such_trail", 1},
                                                   {RewardType::Chest, "chest_silver", 0},
                                                   {RewardType::Currency, "gold", 50}});
    Step(2);
    EXPECT_EQ(TakeErrors().size(), 1u) << "the unknown trail";
    EXPECT_TRUE(shown.IsDone()) << "nothing is left to show";
    EXPECT_EQ(GetBalance("gold"), 50);
    EXPECT_FALSE(frame->IsOpened<Rewards::RewardSequenceScreen>());

    {
        // A value outside the enum does not throw out of the call. The exception is kept in the
        // task and comes out of GetResult.
        const Task<> unknown =
            sequence->GiveRewards("debug", {{RewardType::Currency, "gold", 5}, {static_cast<RewardType>(42), "", 1}});
        EXPECT_THROW(unknown.GetResult(), std::out_of_range);
    }
    // 50 from the first list plus the 5 that stood before the unknown kind; nothing is rolled
    // back.
    EXPECT_EQ(GetBalance("gold"), 55) << "what came before stays granted";
    TakeErrors();
}

TEST_F(ShopRewards, OwnedCosmeticsGiveWayOneByOneAsTheyAreGranted) {
    // The service is built after its database is bound, so that it can be given it.
    Scope().Bind(&Assets::Get<Rewards::FallbackRewardDatabase>());
    Scope().InstantiateAndBind<Rewards::FallbackRewardService>();
    Cosmetics()->AddCostume("knight");
    const Owned<ShopRewardSequence> sequence =
        InjectionContainer::GetInjector().Instantiate<ShopRewardSequence>(host, std::vector<Ref<CurrencyBar>>{});
    // The same costume twice, and already owned: the first gives way to the astronaut. The second
    // must be resolved after that grant; if both were resolved up front, both would become the
    // astronaut and the robot would be missing.
    const std::vector<Shop::Reward> twoKnights{{RewardType::Costume, "knight", 1}, {RewardType::Costume, "knight", 1}};

    Task<> givingWay =
        sequence->GiveRewards("season_pass_expired", twoKnights, ShopRewardSequence::OwnedCosmetics::GiveWay);
    EXPECT_TRUE(Owns(LuckySpinRewardType::Costume, "astronaut")) << "the next epic in the fallback order";
    EXPECT_TRUE(Owns(LuckySpinRewardType::Costume, "robot")) << "the second knight sees the astronaut owned";
    // Replacements are shown as well, so their screens have to be closed before the task can
    // finish.
    for (int i = 0; i < 400 && !givingWay.IsDone(); ++i) {
        Step();
        if (ShownSingle())
            frame->Get<LuckySpinRewardScreen>()->Close();
    }
    EXPECT_TRUE(givingWay.IsDone());
}

} // namespace
