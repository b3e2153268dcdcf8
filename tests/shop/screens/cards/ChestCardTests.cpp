/*
 * Follows a chest pack's card from its template to the reveal: a tap opens the info popup, the
 * popup's paid button spends the gems, and the reveal screen shows what was granted. SetUp makes
 * the frame with those screens first, because the card opens them there. MakeCard starts the card
 * and steps twice, so that its groups and texts have settled before a test reads them. Where the
 * state changes from outside, through server time or a claim, the tests switch the card off and on
 * to make it look again.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "rewards/RewardsTest.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/packs/ChestPackOpening.h"
#include "shop/screens/ShopInfoScreen.h"
#include "shop/screens/cards/ShopChestPackUI.h"

namespace Shop::UI {
namespace {

/// A chest pack's card as its section makes it, with the popup and the reveal that it opens.
class ChestCardTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        frame = MakeFrame({"screens/shop/ShopInfo", "screens/rewards/RewardSequence", "screens/Toast"});
        Step(2);
    }

    // Init returns nothing, so a refused pack shows in the result: the card is gone after the
    // steps and the Ref tests false. Check it before use when the pack may be bad.
    Ref<Node> MakeCard(const ChestPack& pack) {
        const Ref<Node> root =
            Assets::Get<Template>("screens/shop/cards/ChestPackCard").Instantiate(&Scenes::GetActive().GetTop());
        const Ref<ShopChestPackUI> card = root->GetComponent<ShopChestPackUI>();
        card->Init(IShopPack{pack}, nullptr, nullptr);
        Step(2);
        return root;
    }
    static bool IsShown(const Node& root, std::string_view id) { return root.Find(id)->IsActiveInHierarchy(); }
    static std::string TextOf(const Node& root, std::string_view id) {
        return root.Find(id)->GetComponent<Label>()->GetText();
    }
    // Takes the first match without looking whether there is one, so the screen with that id has
    // to be open already.
    static void Press(std::string_view id) { UiQuery::FindById(id).front()->GetComponent<Button>()->Click(); }

    static ChestPack Golden() {
        return {.id = "pack_gold",
                .chestId = "chest_gold",
                .gemPrice = 70,
                .label = "Golden Chest",
                .badgeType = "badge_red_rounded",
                .badgeText = "Popular"};
    }

    Ref<UIFrame> frame;
};

TEST_F(ChestCardTest, ATapBuysThroughThePopupAndRevealsWhatWasGranted) {
    const Ref<Node> card = MakeCard(Golden());
    EXPECT_EQ(TextOf(*card, "nameText"), "Golden Chest");
    EXPECT_EQ(TextOf(*card, "priceAmountText"), "70 <sprite=9>");
    EXPECT_EQ(card->Find("chestIcon")->GetComponent<Image>()->GetSprite()->GetAssetName(), "chests/gold/icon");
    EXPECT_TRUE(IsShown(*card, "paidGroup"));
    EXPECT_FALSE(IsShown(*card, "rewardedGroup"));
    EXPECT_TRUE(IsShown(*card, "badgeView"));

    // Exactly the price of the pack, so the purchase has to succeed with nothing to spare.
    SetBalance("gem", 70);
    // Read before the tap, as the chest's gold is paid in on top of it.
    const float gold = GetBalance("gold");
    card->GetComponent<Button>()->Click();
    Step(2);
    ASSERT_TRUE(frame->IsOpened<ShopInfoScreen>());
    Press("paidButton");
    Step(2);
    EXPECT_EQ(GetEvents("currency_change").at(1)["category"], "shop_chest_pack") << "after the test's own gems";
    EXPECT_EQ(GetEvents("chest_open").size(), 1u);

    // The reveal shows the very gold that was paid in, and offers no second chest.
    ASSERT_TRUE(frame->IsOpened<Rewards::RewardSequenceScreen>());
    const Rewards::RewardSequencePayload& shown = frame->Get<Rewards::RewardSequenceScreen>()->Parameters;
    EXPECT_FALSE(shown.FreeWithAdEnabled);
    // Summed over the whole list, since gold may come in more than one entry. The cast gives null
    // for rewards that are not currency, and those are passed over.
    int shownGold = 0;
    for (const RewardInfoPtr& reward : shown.Rewards) {
        if (const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(reward.get());
            currency && currency->Currency->Uid == "gold")
            shownGold += currency->Amount;
    }
    EXPECT_GT(shownGold, 0);
    EXPECT_EQ(GetBalance("gold"), gold + static_cast<float>(shownGold));
}

TEST_F(ChestCardTest, TheAdClaimIsOfferedWithServerTimeOnceADay) {
    // Differs from the golden pack in isRewarded alone, so the hidden badge and the changed groups
    // come from that flag.
    ChestPack silver = Golden();
    silver.isRewarded = true;
    const Ref<Node> card = MakeCard(silver);
    EXPECT_TRUE(IsShown(*card, "paidGroup")) << "no server time yet";
    EXPECT_FALSE(IsShown(*card, "badgeView")) << "its badge would speak of the ad";

    SetServerTime();
    card->SetActive(false);
    card->SetActive(true);
    Step(2);
    EXPECT_TRUE(IsShown(*card, "rewardedGroup"));
    EXPECT_FALSE(IsShown(*card, "paidGroup"));

    // Claims through the service rather than by a tap, which uses up the day's claim. Shown again,
    // the card falls back to its gem price.
    Get<ChestPackOpening>()->Open(silver, ChestPackOpening::Rewarded);
    card->SetActive(false);
    card->SetActive(true);
    Step(2);
    EXPECT_TRUE(IsShown(*card, "paidGroup"));
}

// Each pack spoils one field of a good one: a chest id that does not exist, a price of 0, a price
// of -70 and a cleared id. Every one must end without a card and with exactly one error, so a pack
// is neither dropped in silence nor reported twice.
TEST_F(ChestCardTest, ABadPackFromTheBackendHasNoCard) {
    ChestPack unknown = Golden();
    unknown.chestId = "chest_of_nothing";
    ChestPack free = Golden();
    free.gemPrice = 0;
    ChestPack negative = Golden();
    negative.gemPrice = -70;
    ChestPack nameless = Golden();
    nameless.id.clear();
    for (const ChestPack& pack : {unknown, free, negative, nameless}) {
        SCOPED_TRACE(pack.chestId + " " + std::to_string(pack.gemPrice));
        EXPECT_FALSE(MakeCard(pack));
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

} // namespace
} // namespace Shop::UI
