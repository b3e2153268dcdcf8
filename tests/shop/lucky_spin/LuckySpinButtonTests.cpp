/*
 * Checks the landing button's countdown, its badge and when it hides. The fixture puts a store
 * holding the game's own products behind the shop and waits until the shop is ready; a test then
 * sets the server time and the pack before it makes the button. Time, configuration, saved flags
 * and published events are the inputs, and the tests read the result from the button's nodes.
 */
#include "engine/scene/Scenes.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "shop/FakeStore.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/LuckySpinEvents.h"
#include "shop/lucky_spin/LuckySpinTest.h"
#include "shop/screens/lucky_spin/LuckySpinButton.h"
#include "standins/store/LocalStore.h"

namespace LuckySpinSystem::UI {
namespace {

/// The landing's lucky spin button over a shop whose store has listed the game's own products.
class LuckySpinButtonTest : public LuckySpinTest {
protected:
    void SetUp() override {
        LuckySpinTest::SetUp();
        frame = MakeFrame({"screens/shop/LuckySpinInfo", "screens/Toast"});
        const auto store = Scope().Create<Testing::FakeStore>();
        for (const Halyx::Billing::Product& product : Assets::Get<Standins::StoreCatalog>().products)
            store->products.emplace_back(product);
        // The store must be in place before the wait below. A failed ASSERT in SetUp keeps the
        // test body from running against a shop that is not ready.
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.IAP = store;
        ASSERT_TRUE(RunUntil([] { return Get<Shop::ShopService>()->IsReady(); }));
    }

    /// The only lucky spin pack of the shop.
    static void UsePack(bool isFree, int duration) {
        LuckySpinPack pack = Pack("daily", {Category(LuckySpinRewardType::Coin, 1, {"coin"}, Rarity::Common, 50)});
        pack.isFree = isFree;
        pack.duration = duration;
        // Replaces the whole list, so a later call leaves nothing of the earlier pack behind.
        Config().luckySpinPacks.luckySpinPacks = {pack};
    }
    Ref<Node> MakeButton() {
        const Ref<Node> root =
            Assets::Get<Template>("screens/shop/parts/LuckySpinButton").Instantiate(&Scenes::GetActive().GetTop());
        Step(2);
        return root;
    }
    static bool HasBadge(const Node& button) { return button.Find("luckySpinBadge")->IsActiveInHierarchy(); }
    static std::string Timer(const Node& button) { return button.Find("timerText")->GetComponent<Label>()->GetText(); }
    static void Purchased(std::string packId) {
        LuckySpinPack pack;
        pack.id = std::move(packId);
        Get<IEventBus>()->Publish(Events::LuckySpinPurchasedEvent{pack});
    }

    Ref<UIFrame> frame;
};

TEST_F(LuckySpinButtonTest, ItsBadgeFollowsTheFreeSpinAndComesBackWithTheNextCycle) {
    SetTrophies(100'000);
    SetServerTime(1000);
    UsePack(true, 300);
    const Ref<Node> button = MakeButton();
    ASSERT_TRUE(button->IsActiveInHierarchy());
    // With 300-second cycles, time 1000 falls in cycle 3, which runs from 900 to 1200, so 200
    // seconds are left.
    EXPECT_EQ(Timer(*button), "0h 3m 20s");
    EXPECT_TRUE(HasBadge(*button));

    // The pack screen clears the flag of a spin that it gives, then says so.
    Get<VornGames::Savable::ISavableDataFactory>()->Create("FreeSpinAvailable_daily_3", true).Set(false);
    // The saved flag is already false here, so the badge stays lit until an event names the
    // button's own pack.
    Purchased("another");
    EXPECT_TRUE(HasBadge(*button)) << "another pack's spin leaves the badge alone";
    Purchased("daily");
    EXPECT_FALSE(HasBadge(*button));

    // The cycle ends while the landing is shown: the countdown starts over with a free spin of its own.
    SetServerTime(1200);
    ASSERT_TRUE(RunUntil([&] { return HasBadge(*button); }, 2));
    EXPECT_EQ(Timer(*button), "0h 5m 0s");
}

TEST_F(LuckySpinButtonTest, StaysHiddenWithoutTheShopOrAFreePack) {
    SetServerTime(1000);
    const struct {
        int trophies;
        bool isFree;
        const char* why;
    } cases[] = {
        {0, true, "the shop is locked"},
        {100'000, false, "no pack is free"},
    };
    for (const auto& [trophies, isFree, why] : cases) {
        // Each case breaks one condition and meets the other, so a button that ignored either of
        // them would show up here.
        SetTrophies(trophies);
        UsePack(isFree, 300);
        const Ref<Node> button = MakeButton();
        RunFor(0.5);
        EXPECT_FALSE(button->IsActiveInHierarchy()) << why;
        button->Destroy();
        Step(2);
    }
}

} // namespace
} // namespace LuckySpinSystem::UI
