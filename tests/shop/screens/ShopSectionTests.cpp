/*
 * Puts the shop's section templates on a canvas and checks the cards they make, the free packs
 * they count, the lock on tickets and the sliding strip. A stub card stands in for the real one:
 * the section gets it through the cardTemplate attribute, so its type and its asset file have to
 * be in place before a section is made. MakeSection waits for the section's Init and steps the
 * scene before handing it over, so a test can look at the cards straight away. The id of the
 * failing pack is static and shared between tests, so it has to be chosen before MakeSection,
 * which starts the cards.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "rewards/RewardsTest.h"
#include "shop/screens/cards/ShopCardKinds.h"
#include "shop/screens/sections/ShopHorizontalSliderHandler.h"
#include "shop/screens/sections/ShopPackContainer.h"

namespace Shop::UI {
namespace {

/// A card that only remembers its pack, counts a free pack as the shop's cards do, and fails for one pack id.
class TestPackCard : public ShopPackUI {
public:
    static inline std::string failingPackId;

    void Init(const IShopPack& pack, Ref<Node>, Ref<ShopMenuScreen>) override {
        PackData = pack;
        // The reference points into the caller's pack, without a copy. The lambda spells out its
        // return type because the throwing branch returns nothing from which it could be deduced.
        const auto& currency = std::visit(
            [](const auto& each) -> const CurrencyPack& {
                // Decided at compile time for each kind of pack: one that does not derive from
                // CurrencyPack has no id or isFree to read, so it throws here.
                if constexpr (std::is_base_of_v<CurrencyPack, std::decay_t<decltype(each)>>)
                    return each;
                else
                    throw std::invalid_argument{"not a currency pack"};
            },
            pack);
        if (currency.id == failingPackId)
            throw std::invalid_argument{"unknown pack " + currency.id};
        // Counted after the check above, so a card that fails to start adds nothing to the number
        // of free items.
        if (currency.isFree)
            _shopService->AddFreeItemCount(pack);
    }

private:
    Inject<ShopService> _shopService{this};

    DESCRIBE(TestPackCard, (ShopPackUI))
};

class ShopSectionTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        TypeRegistry::Get().AddComponents<TestPackCard>();
        // The width matters to the slider test: three cards of 400 take at least 1200 units, more
        // than the 1080 of the screen.
        AddAssetFile("shop/TestPackCard.xml", R"(<Box size="400 500"><TestPackCard/></Box>)");
        RewardsTest::SetUp();
        // A static outlives the fixture, so an id left by an earlier test would make a card fail
        // in this one.
        TestPackCard::failingPackId.clear();
        Scope().InstantiateAndBind<ShopUtility>();
    }

    /// A section of the shop's own template, on a screen of 1080 units, filled as the shop fills it.
    Ref<ShopPackContainer> MakeSection(std::string_view name) {
        _shop = Instantiate(fmt::format(R"(<Canvas><Include id="section" template="screens/shop/sections/{}"
                                                        cardTemplate="shop/TestPackCard"/></Canvas>)",
                                        name),
                            &Scenes::GetActive().GetTop());
        const Ref<ShopPackContainer> section = _shop->Find("section")->GetComponent<ShopPackContainer>();
        Await(section->Init(nullptr, nullptr));
        Step();
        return section;
    }

    static int FreeItems() { return Get<ShopService>()->GetFreeItemCount(); }

    Ref<Node> _shop;
};

TEST_F(ShopSectionTest, MakesACardForEachPackAndCountsTheFreeOnesWhileItShowsThem) {
    const Ref<ShopPackContainer> coins = MakeSection("CoinSection");
    EXPECT_EQ(coins->GetCardCount(), 3);
    EXPECT_TRUE(coins->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(FreeItems(), 1);

    // Closing the shop keeps the count, for the store tab's badge.
    _shop->SetActive(false);
    _shop->SetActive(true);
    EXPECT_EQ(FreeItems(), 1);

    // Hiding the section itself gives its free pack back, from 1 to 0, whereas hiding the canvas
    // around it above left the count alone.
    coins->GetNode().SetActive(false);
    EXPECT_EQ(FreeItems(), 0);
}

TEST_F(ShopSectionTest, TicketsWaitForChallengesAndGoWhenTheyCloseAgain) {
    const Ref<ShopPackContainer> locked = MakeSection("TicketSection");
    EXPECT_EQ(locked->GetCardCount(), 0);
    EXPECT_FALSE(locked->GetNode().IsActive());

    ReachTour(4);
    const Ref<ShopPackContainer> tickets = MakeSection("TicketSection");
    EXPECT_EQ(tickets->GetCardCount(), 3);
    EXPECT_TRUE(tickets->GetNode().IsActiveInHierarchy());

    // The lock returns under a section that already has its three cards. It is expected to notice
    // when it is next shown, and Refresh then takes the cards away.
    SetTrophies(0);
    tickets->GetNode().SetActive(false);
    tickets->GetNode().SetActive(true);
    Step();
    EXPECT_FALSE(tickets->GetNode().IsActive()) << "shown again, it hides itself while challenges are locked";
    tickets->Refresh();
    Step();
    EXPECT_EQ(tickets->GetCardCount(), 0);
    EXPECT_FALSE(tickets->GetNode().IsActive());
    EXPECT_EQ(FreeItems(), 0);
}

TEST_F(ShopSectionTest, TheShopsCardsAreToldApartByTheirClass) {
    const auto kindOf = [](std::string_view card) {
        // The kind is read from the prefab, so no card has to be instantiated or initialised to
        // learn it. An empty prefab counts as Other.
        return GetCardKind(Prefab<ShopPackUI>{&Assets::Get<Template>(card)});
    };
    EXPECT_EQ(kindOf("screens/shop/cards/TicketPackCard"), ShopCardKind::Ticket);
    EXPECT_EQ(kindOf("screens/shop/cards/CoinPackCard"), ShopCardKind::Gold);
    EXPECT_EQ(kindOf("shop/TestPackCard"), ShopCardKind::Other);
    EXPECT_EQ(GetCardKind({}), ShopCardKind::Other);
}

TEST_F(ShopSectionTest, ACardThatCannotStartIsLeftOutWithOneLine) {
    // Set before the section is made, since the cards start during its Init. One of the three coin
    // packs fails, which leaves two cards and a single error.
    TestPackCard::failingPackId = "coins_sack";
    const Ref<ShopPackContainer> coins = MakeSection("CoinSection");
    EXPECT_EQ(coins->GetCardCount(), 2);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("unknown pack coins_sack")));
}

TEST_F(ShopSectionTest, TheStripSlidesCardByCardAndShowsAnArrowWhereThereIsMore) {
    const Ref<ShopPackContainer> coins = MakeSection("CoinSection");
    const Ref<ShopHorizontalSliderHandler> slider = coins->GetNode().GetComponent<ShopHorizontalSliderHandler>();
    Node& left = *coins->GetNode().Find("leftArrow");
    Node& right = *coins->GetNode().Find("rightArrow");
    EXPECT_FALSE(left.IsActive());
    EXPECT_TRUE(right.IsActive()) << "three cards of 400 do not fit 1080";

    slider->MoveRight();
    RunFor(1);
    EXPECT_EQ(slider->GetCurrentlyVisibleItemIndex(), 1);
    EXPECT_TRUE(left.IsActive());
    // The second move reaches the end of the strip, where the normalized position is 1 and nothing
    // is left for the right arrow to show.
    slider->MoveRight();
    RunFor(1);
    EXPECT_EQ(slider->GetNormalizedPosition(), 1);
    EXPECT_FALSE(right.IsActive());

    // The pack at index 0 has the first card, so scrolling to it brings the strip back to position
    // 0.
    Await(coins->ScrollToSection(std::get<CoinPack>(Get<ShopService>()->GetShopPacks(ProductType::CoinPack).at(0))));
    RunFor(0.5);
    EXPECT_EQ(slider->GetNormalizedPosition(), 0);
}

} // namespace
} // namespace Shop::UI
