#include "content/catalog/ContentCatalog.h"
#include "engine/assets/AssetFiles.h"
#include "shop/StoreRows.h"
#include "shop/catalogue/ShopSettingsData.h"
#include "shop/catalogue/SpecialOfferVisual.h"
#include "standins/store/LocalStore.h"

namespace Shop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A gem pack that the shop shows as it is; each case breaks one thing of it.
constexpr std::string_view SoundPack = R"({
    "virtualProductName": "gems", "items": {"gem": 80},
    "price": {"currencyCode": "USD", "micros": 990000, "localizedText": "$0.99"},
    "properties": {"type": "gem", "label": "Gems", "icon": "shop/gems_handful", "visual": "gem_pack_card"}})";

class ProductParserTest : public Testing::StoreRowTest {
protected:
    using StoreRowTest::Parse;
    /// The sound pack with `patch` merged into it.
    static std::optional<Product> Parse(std::string_view patch) {
        return Parse(Testing::MakeStoreRow(SoundPack, patch));
    }
};

TEST_F(ProductParserTest, TakesASoundProductWithoutAWord) {
    const std::optional<Product> product = Parse("{}");
    ASSERT_TRUE(product);
    EXPECT_THAT(product->rewards, ElementsAre(Shop::Reward{RewardType::Currency, "gem", 80}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ProductParserTest, LeavesOutABadProductWithOneLine) {
    const struct {
        std::string_view patch;
        std::string_view line;
    } cases[] = {
        {R"({"properties": {"type": "gems"}})", "its kind 'gems' is unknown"},
        {R"({"price": null})", "it has no price"},
        {R"({"price": {"micros": 0}})", "its price is nothing or less"},
        {R"({"price": {"micros": -990000}})", "its price is nothing or less"},
        {R"({"referencePrice": {"currencyCode": "USD", "micros": -1}})", "its price is nothing or less"},
        {R"({"price": {"currencyCode": "XQQ"}})", "its price is in the unknown currency 'XQQ'"},
        {R"({"properties": {"iap": "false", "price": "-5"}})", "its price is nothing or less"},
        {R"({"properties": {"iap": "false", "price": "0"}})", "its price is nothing or less"},
        {R"({"properties": {"icon": null}})", "it has no icon"},
        {R"({"properties": {"icon": "shop/unicorns"}})", "its icon 'shop/unicorns' does not exist"},
        {R"({"properties": {"icon": "../sprites/shop/gems_handful.svg"}})", "is no content key"},
        {R"({"properties": {"visual": "/screens/shop/cards/GemPackCard.xml"}})", "is no content key"},
        {R"({"items": null})", "it grants nothing"},
    };
    for (const auto& [patch, line] : cases) {
        SCOPED_TRACE(patch);
        warnings.clear();
        EXPECT_FALSE(Parse(patch));
        EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("'gems' is left out"), HasSubstr(line))));
    }
}

TEST_F(ProductParserTest, OnlyAGemPackNeedsAnIcon) {
    const std::optional<Product> bundle = Parse(R"({"properties": {"type": "bundle", "icon": null}})");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->productType, ProductType::Bundle);
    EXPECT_TRUE(warnings.empty());
}

// Counts come as unsigned 32-bit numbers: one near 2^32 must not turn into a negative or an enormous grant.
TEST_F(ProductParserTest, LeavesOutABadRewardWithOneLineAndKeepsTheRest) {
    const struct {
        std::string_view item;
        std::string_view line;
    } cases[] = {
        {R"("diamonds": 5)", "'diamonds' of 'gems' is left out: nothing is called so"},
        {R"("gold": 0)", "'gold' of 'gems' is left out: 0 is no amount"},
        {R"("gold": 4294967295)", "'gold' of 'gems' is left out: 4294967295 is no amount"},
        {R"("gold": 2147483648)", "2147483648 is no amount"},
        {R"("chest_wood": 1000)", "'chest_wood' of 'gems' is left out: 1000 is no amount"},
    };
    for (const auto& [item, line] : cases) {
        SCOPED_TRACE(item);
        warnings.clear();
        const std::optional<Product> product = Parse(fmt::format(R"({{"items": {{{}}}}})", item));
        ASSERT_TRUE(product);
        EXPECT_THAT(product->rewards, ElementsAre(Shop::Reward{RewardType::Currency, "gem", 80}));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(line)));
    }

    // With nothing sound left, the product goes too.
    warnings.clear();
    EXPECT_FALSE(Parse(R"({"items": {"gem": 4294967295}})"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("4294967295 is no amount"), HasSubstr("it grants nothing")));
}

// The store that the game ships with offers gem packs, each with its own icon, and bundles, whose cards hold their
// pictures; each on a card that the backend publishes, with a packaged card for when that cannot be had; and special
// offers, each with its look.
TEST_F(ProductParserTest, TheShippedStoreShowsEveryProductOnACardOfItsOwn) {
    const Content::ContentCatalog cards =
        Content::ContentCatalog::Parse(AssetFiles::Read("downloads/shop_bundles_catalog.json"),
                                       AssetFiles::Read("downloads/shop_bundles_catalog.hash"));
    std::set<std::string> gemIcons;
    std::set<std::string> bundleCards;
    for (const Halyx::Billing::Product& source : Assets::Get<Standins::StoreCatalog>().products) {
        if (!source.properties.contains("type"))
            continue;
        SCOPED_TRACE(source.virtualProductName);
        const std::optional<Product> product = Parse(source);
        ASSERT_TRUE(product);
        // A special offer is no card: its look is an asset of the game's own content.
        if (product->productType == ProductType::SpecialOffer) {
            EXPECT_TRUE(Assets::Find<SpecialOfferVisual>(product->productVisual));
            continue;
        }
        (product->productType == ProductType::Bundle ? bundleCards : gemIcons)
            .insert(product->productType == ProductType::Bundle ? product->productVisual : product->iconKey);
        const Content::CatalogEntry* card = cards.Find(product->productVisual);
        ASSERT_TRUE(card);
        EXPECT_TRUE(Assets::Find<Template>(card->asset));
        EXPECT_TRUE(cards.FindBundle(card->bundle));
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_GE(gemIcons.size(), 3u);
    EXPECT_GE(bundleCards.size(), 2u);
    for (const ProductType type : {ProductType::GemPack, ProductType::Bundle})
        EXPECT_TRUE(Assets::Get<ShopSettingsData>().FallBackUIElements.GetOr(type, nullptr)) << EnumName(type);
}

} // namespace
} // namespace Shop
