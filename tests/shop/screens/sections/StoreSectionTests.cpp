/*
 * Runs the shop's gem and bundle sections against a made-up store and scripted loads of card
 * templates. A test sells products, says how each product's look arrives, opens the section and
 * lets time run, then reads which cards stand in it and in what order. ScriptedCards takes the
 * place of the content service and must be bound before anything asks for it, which is why the
 * fixture's constructor does so. Products are found by the same id that names their look, so Sell
 * and the looks map have to agree, and both must be filled before Open.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "game_support/PackagedContent.h"
#include "rewards/RewardsTest.h"
#include "shop/FakeStore.h"
#include "shop/catalogue/ShopSettingsData.h"
#include "shop/catalogue/ShopUIExtensions.h"
#include "shop/catalogue/ShopUtility.h"
#include "shop/screens/cards/ShopBundleUIElement.h"
#include "shop/screens/cards/ShopGemPackUIElement.h"
#include "shop/screens/sections/ShopBundleContainer.h"
#include "shop/screens/widgets/RewardView.h"

namespace Shop::UI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Card templates by key, each taking its time to come, failing outright or not coming at all; any other key is the
/// packaged asset of that name.
class ScriptedCards : public Testing::PackagedContent {
public:
    // Left as it is, a look arrives without delay and empty: that is how a test scripts a key
    // which loads without error but brings nothing.
    struct Look {
        double delay = 0;
        std::string asset;
        bool fails = false;
    };
    std::map<std::string, Look, std::less<>> looks;
    // Counts the requests for scripted keys. A key without a look goes on to the packaged content
    // and leaves no entry here.
    std::map<std::string, int, std::less<>> asks;

protected:
    Task<const Asset*> LoadAssetOf(std::string key, CancellationToken token, AssetType type) override {
        const auto look = looks.find(key);
        if (look == looks.end())
            return PackagedContent::LoadAssetOf(std::move(key), std::move(token), type);
        // Counted before the load starts, so attempts that fail or come back empty are included.
        ++asks[key];
        return Load(look->second, std::move(token), type);
    }

private:
    // The look is taken by value because the coroutine is suspended during the wait: its own copy
    // stays valid even if the map is changed meanwhile.
    static Task<const Asset*> Load(Look look, CancellationToken token, AssetType type) {
        // The delay comes first whatever the outcome, so a failure can be made to arrive late too.
        co_await Wait::Seconds(look.delay, std::move(token));
        if (look.fails)
            throw std::runtime_error{"the card's file is broken"};
        co_return look.asset.empty() ? nullptr : type.find(look.asset);
    }
};

constexpr std::string_view GemCard = "screens/shop/cards/GemPackCard";

class StoreSections : public Testing::RewardsTest {
protected:
    Ref<ScriptedCards> cards;
    Ref<Testing::FakeStore> store;

    // A fixture's constructor runs before SetUp, so whatever the base SetUp creates already finds
    // the scripted service.
    StoreSections() { cards = Scope().InstantiateAndBind<ScriptedCards, Content::IAddressableService>(); }

    void SetUp() override {
        RewardsTest::SetUp();
        Scope().Bind(&Assets::Get<ShopSettingsData>());
        Scope().InstantiateAndBind<ShopUtility>();
        MakeFrame({"screens/Toast"});
        store = Scope().Create<Testing::FakeStore>();
        // The store is still empty here, so a test has to sell its products before it opens a
        // section.
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.IAP = store;
    }

    /// A product of the store at that price in dollars, whose properties and items `extra` adds to.
    void Sell(std::string id, std::string type, int cents, std::string_view extra = "{}") {
        // A cent is 10,000 micros: 499 cents become 4,990,000 micros, with the text $4.99.
        Json product{{"virtualProductName", id},
                     {"items", {{"gem", 100}}},
                     {"price", {{"currencyCode", "USD"}, {"micros", cents * 10'000}, {"localizedText", Price(cents)}}},
                     {"referencePrice", {{"currencyCode", "USD"}, {"micros", cents * 10'000}}},
                     {"properties", {{"type", type}, {"label", id}, {"visual", id}, {"icon", "shop/gems_pouch"}}}};
        // A merge patch works key by key: items that `extra` does not name stay, so the 100 gems
        // remain unless it gives another number, and a null removes its key.
        product.merge_patch(ParseJson(extra));
        store->products.emplace_back(FromJson<Halyx::Billing::Product>(product));
    }
    // The cents are padded to two digits, so 705 gives $7.05 and not $7.5.
    static std::string Price(int cents) { return fmt::format("${}.{:02}", cents / 100, cents % 100); }

    /// The section's template, started as the shop starts it.
    template <class Section>
    Ref<Section> Open(std::string_view name) {
        const Ref<Node> root = Assets::Get<Template>(name).Instantiate(&Scenes::GetActive().GetTop());
        const Ref<Section> section = root->GetComponent<Section>();
        // Switched off before Init, so a section found active later has shown itself.
        root->SetActive(false);
        // Not awaited, because the loads take seconds of scene time that pass only while the test
        // runs the scene.
        section->Init(nullptr, nullptr).Forget();
        return section;
    }

    template <class Card>
    static std::vector<std::string> ListCards(Node& parent) {
        // Looks at direct children in their order in the scene, which is the order of the cards,
        // and passes over hidden ones and nodes without such a card.
        std::vector<std::string> ids;
        for (const Owned<Node>& child : parent.GetChildren())
            if (const Ref<Card> card = child->GetComponent<Card>(); card && child->IsActive())
                ids.push_back(card->GetProduct().productID);
        return ids;
    }
};

// The cheapest first, each in its turn: a card that is quick waits for those before it, and one whose load fails,
// comes back empty or is slow holds up the rest only for as long as it takes.
TEST_F(StoreSections, CardsTakeTheirPlacesInTurnHoweverTheirLoadsEnd) {
    // Sold out of order on purpose. By price they run broken 99, missing 199, slow 499, quick 999,
    // while the chest, though cheapest, is of another type and has no place here.
    Sell("slow", "gem", 499);
    Sell("quick", "gem", 999);
    Sell("broken", "gem", 99);
    Sell("missing", "gem", 199);
    Sell("chest", "chest", 50);
    cards->looks = {{"slow", {.delay = 3, .asset = std::string{GemCard}}},
                    {"quick", {.asset = std::string{GemCard}}},
                    {"broken", {.fails = true}},
                    {"missing", {}}};
    const Ref<IAPPackContainer> section = Open<IAPPackContainer>("screens/shop/sections/GemSection");
    RunFor(0.5);
    EXPECT_TRUE(section->GetNode().IsActive()) << "shown with its first card";
    // The product whose look failed to load still gets a card, so a broken look does not take it
    // off sale.
    EXPECT_THAT(ListCards<ShopGemPackUIElement>(section->GetNode()), ElementsAre("broken"));

    RunFor(1.5);
    EXPECT_THAT(ListCards<ShopGemPackUIElement>(section->GetNode()), ElementsAre("broken", "missing"));
    // Four seconds in all by now. The slow look needs three, so it was absent at two seconds, and
    // the quick one, ready at once, had to wait behind it.
    RunFor(2);
    EXPECT_THAT(ListCards<ShopGemPackUIElement>(section->GetNode()), ElementsAre("broken", "missing", "slow", "quick"));
    EXPECT_EQ(cards->asks["broken"], 1) << "a load that fails outright is final";
    EXPECT_EQ(cards->asks["missing"], IAPPackContainer::LoadTries) << "one that comes back empty is tried again";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StoreSections, WithNothingOfItsKindTheSectionStaysHidden) {
    // The store is not empty, but nothing in it has the section's type, so the section stays
    // switched off as Open left it.
    Sell("chest", "chest", 50);
    const Ref<IAPPackContainer> section = Open<IAPPackContainer>("screens/shop/sections/GemSection");
    RunFor(1);
    EXPECT_FALSE(section->GetNode().IsActive());
    EXPECT_THAT(cards->asks, IsEmpty());
}

TEST_F(StoreSections, AGemCardShowsItsGemsItsBonusUntilClaimedAndNoPurchase) {
    Sell("pouch", "gem", 499, R"({"items": {"gem": 1500}, "properties": {"bonus": "true"}})");
    Sell("heap", "gem", 999, R"({"items": {"gem": 20000}, "properties": {"bonus": "true"}})");
    // The claim is stored under the product's id with a suffix, and set before the cards are made.
    Get<IUserPrefs>()->Set("heap_bonus_claimed", true);
    cards->looks = {{"pouch", {.asset = std::string{GemCard}}}, {"heap", {.asset = std::string{GemCard}}}};
    const Ref<IAPPackContainer> section = Open<IAPPackContainer>("screens/shop/sections/GemSection");
    RunFor(1);
    const std::vector<Ref<ShopGemPackUIElement>> shown =
        section->GetNode().GetComponentsInChildren<ShopGemPackUIElement>();
    // Stops the test here if a card is missing, as both are indexed below. The pouch comes first,
    // being the cheaper.
    ASSERT_EQ(shown.size(), 2u);
    const Node& pouch = shown[0]->GetNode();
    // The amount is written out in full while the bonus is shortened, so 1500 gems read 1500 and
    // +1.5K. A whole number of millions drops its decimal.
    EXPECT_EQ(pouch.Find("gemAmountText")->GetComponent<Label>()->GetPlainText(), "1500");
    EXPECT_EQ(pouch.Find("bonusText")->GetComponent<Label>()->GetPlainText(), "+1.5K");
    EXPECT_FALSE(shown[1]->GetNode().Find("bonusGroup")->IsActive()) << "its bonus has been had";
    EXPECT_EQ(ShopGemPackUIElement::ParseAmount(12345), "12.3K");
    EXPECT_EQ(ShopGemPackUIElement::ParseAmount(2'000'000), "2M");

    const float gems = GetBalance("gem");
    pouch.Find("priceButton")->GetComponent<Button>()->Click();
    // The press must leave the price on the button and the gems as they were: the player gets just
    // the message.
    EXPECT_EQ(pouch.Find("priceButton")->GetComponentInChildren<Label>()->GetPlainText(), "$4.99");
    Step();
    EXPECT_FALSE(UiQuery::FindByText("Purchases are not available in this version.").empty());
    EXPECT_EQ(GetBalance("gem"), gems);
}

// A bundle's picture is its card's own, so the catalogue need not name an icon for it.
TEST_F(StoreSections, ABundleListsGemsThenGoldThenTheRestAndGoesOnceItsCostumeIsOwned) {
    // The chest is written first here, so the order checked below has to come from the card and
    // not from the catalogue. The 50 gems replace Sell's 100, and the null takes the icon away.
    Sell("bundle", "bundle", 299,
         R"({"items": {"chest_wood": 1, "gold": 500, "gem": 50, "ninja": 1}, "properties": {"icon": null}})");
    cards->looks = {{"bundle", {.asset = "screens/shop/cards/BundleCard"}}};
    const Ref<ShopBundleContainer> section = Open<ShopBundleContainer>("screens/shop/sections/BundleSection");
    RunFor(1);
    const Ref<ShopBundleUIElement> card = section->GetNode().GetComponentInChildren<ShopBundleUIElement>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(TakeWarnings().empty());
    EXPECT_EQ(card->GetNode().Find("bundleIcon")->GetComponent<Image>()->GetSprite(),
              &Assets::Get<Sprite>("shop/bundle_starter"));
    std::vector<std::pair<std::string, std::string>> listed;
    for (const Ref<RewardView>& view : card->GetNode().GetComponentsInChildren<RewardView>())
        listed.emplace_back(ShopUIExtensions::GetSlot(*view->GetReward()),
                            view->GetNode().Find("txtAmount")->GetComponent<Label>()->GetPlainText());
    // Currencies show their amount, as in x50, while a single chest or costume leaves the text
    // empty.
    EXPECT_THAT(listed, ElementsAre(std::pair{"gem", "x50"}, std::pair{"gold", "x500"}, std::pair{"Chest", ""},
                                    std::pair{"Costume", ""}));

    // The card hides as soon as the costume is owned, without a refresh. The section around it
    // goes when Refresh finds nothing to show.
    Cosmetics()->AddCostume("ninja");
    EXPECT_FALSE(card->GetNode().IsActive());
    section->Refresh();
    EXPECT_FALSE(section->GetNode().IsActive()) << "no bundle is left to show";
}

// A card that the backend publishes may not know every kind of reward that the catalogue puts in its bundle: that
// bundle has no card rather than a half-made one, and the next still takes its place.
TEST_F(StoreSections, ABundleItsCardCannotShowIsLeftOutWithOneLine) {
    // This reward view has visuals for gold and gems alone, so a chest is a kind it cannot show.
    AddAssetFile("test/CurrencyReward.xml", R"(<Panel><RewardView><rewardVisuals>
        <Gold group="tile" icon="icon"/><Gem group="tile" icon="icon"/></rewardVisuals></RewardView>
        <Panel id="tile"><Image id="icon"/></Panel><Include id="preloaderView" template="screens/parts/Preloader"/>
        </Panel>)");
    AddAssetFile("test/CurrencyBundle.xml", R"(<Include template="screens/shop/cards/BundleCard"
        rewardViewTemplate="test/CurrencyReward"/>)");
    // The cheaper of the two, so its turn comes first and its failure must not stop the bundle
    // behind it. Both also keep Sell's 100 gems, which the view can show.
    Sell("with_chest", "bundle", 199, R"({"items": {"chest_wood": 1, "gold": 500}})");
    Sell("currencies", "bundle", 299, R"({"items": {"gold": 500}})");
    cards->looks = {{"with_chest", {.asset = "test/CurrencyBundle"}}, {"currencies", {.asset = "test/CurrencyBundle"}}};
    const Ref<ShopBundleContainer> section = Open<ShopBundleContainer>("screens/shop/sections/BundleSection");
    RunFor(1);
    std::vector<std::string> shown;
    for (const Ref<ShopBundleUIElement>& card : section->GetNode().GetComponentsInChildren<ShopBundleUIElement>())
        shown.push_back(card->GetProduct().productID);
    EXPECT_THAT(shown, ElementsAre("currencies"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(::testing::HasSubstr("The card of with_chest is left out")));
}

} // namespace
} // namespace Shop::UI
