#include "shop/StoreRows.h"
#include "shop/catalogue/SpecialOfferLimits.h"

namespace Shop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A special offer that the shop shows as it is; each case breaks one thing of it.
constexpr std::string_view SoundOffer = R"({
    "virtualProductName": "offer", "items": {"knight": 1, "gold": 5000, "gem": 300},
    "price": {"currencyCode": "USD", "micros": 4990000, "localizedText": "$4.99"},
    "properties": {"type": "special_offer", "label": "Knight's Honour", "visual": "special_offer_knight",
                   "discountRatio": "0.5", "showButton": "true", "dailyShowLimit": "2"}})";

class SpecialOfferTest : public Testing::StoreRowTest {
protected:
    /// The sound offer with `patch` merged into it.
    static std::optional<Product> Parse(std::string_view patch) {
        return StoreRowTest::Parse(Testing::MakeStoreRow(SoundOffer, patch));
    }
};

// An offer is one promise: what it names that the game cannot grant takes the whole offer out, before anyone could
// pay for it, and so does a discount that is not a part of the price.
TEST_F(SpecialOfferTest, LeavesOutABadOfferWholeWithOneLine) {
    const struct {
        std::string_view patch;
        std::string_view line;
    } cases[] = {
        {R"({"items": {"unicorn": 1}})", "it grants 'unicorn', which is no currency, gear, chest or cosmetic"},
        {R"({"items": {"diamonds": 50}})", "it grants 'diamonds'"},
        {R"({"properties": {"discountRatio": "1"}})", "its discount 1 is not a part of its price"},
        {R"({"properties": {"discountRatio": "5"}})", "its discount 5 is not a part of its price"},
        {R"({"properties": {"discountRatio": "-0.5"}})", "its discount -0.5 is not a part of its price"},
        {R"({"properties": {"visual": null}})", "it has no visual"},
        {R"({"properties": {"visual": "../screens/Shop"}})", "is no content key"},
        {R"({"price": {"currencyCode": "XQQ"}})", "its price is in the unknown currency 'XQQ'"},
    };
    for (const auto& [patch, line] : cases) {
        SCOPED_TRACE(patch);
        warnings.clear();
        EXPECT_FALSE(Parse(patch));
        EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("'offer' is left out"), HasSubstr(line))));
    }

    // No discount is an offer at its full price.
    warnings.clear();
    const std::optional<Product> full = Parse(R"({"properties": {"discountRatio": "0"}})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->discountRatio, 0);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SpecialOfferTest, ShowsAPriceBeforeTheDiscountOnlyWhereThereIsATrueOne) {
    const struct {
        float discount;
        float price;
        std::string_view priceText;
        std::string_view before; // empty for none
    } cases[] = {
        {0.5f, 4.99f, "$4.99", "$9.98"},
        {0.6f, 9.99f, "$9.99", "$24.98"},
        {0, 4.99f, "$4.99", ""},
        {1, 4.99f, "$4.99", ""},
        {5, 4.99f, "$4.99", ""},
        // A product that the store does not know has no price text.
        {0.5f, 0, "", ""},
        // A decimal comma does not hold the price as written with a point: the text stays as it is.
        {0.5f, 4.99f, "4,99 €", "4,99 €"},
    };
    for (const auto& [discount, price, priceText, before] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", discount, priceText));
        Product product{.discountRatio = discount};
        const bool shown = SpecialOfferLimits::HasPriceBeforeDiscount(product, priceText);
        EXPECT_EQ(shown, !before.empty());
        if (shown)
            EXPECT_EQ(SpecialOfferLimits::FormatPriceBeforeDiscount(std::string{priceText}, price, discount), before);
    }
}

TEST_F(SpecialOfferTest, TheDiscountReadsAsThePercentItIs) {
    const std::pair<float, std::string_view> cases[] = {
        {0.5f, "%50 SALE!"},      {0.125f, "%12.5 SALE!"}, {0.15f, "%15 SALE!"}, {0.333f, "%33.3 SALE!"},
        {0.0005f, "%0.05 SALE!"}, {0.99f, "%99 SALE!"},    {0, "%0 SALE!"},
    };
    for (const auto& [ratio, text] : cases)
        EXPECT_EQ(SpecialOfferLimits::FormatDiscount(ratio), text) << ratio;
}

TEST_F(SpecialOfferTest, AForcedShowingKeepsToTheDaysLimitAndBothIntervals) {
    const Product limited{.dailyShowLimit = 2};
    const Product everyThirdMatch{.matchCountInterval = 3, .dailyShowLimit = 9};
    const Product everyTwoMinutes{.secondInterval = 120, .dailyShowLimit = 9};
    const struct {
        const Product& product;
        int dayCount;
        SpecialOfferLimits::Counters counters;
        bool allowed;
    } cases[] = {
        {limited, 0, {}, true},
        {limited, 1, {}, true},
        {limited, 2, {}, false},
        {everyThirdMatch, 0, {.attemptCount = 4, .attemptCountWhileLockShop = 4}, true},
        {everyThirdMatch, 0, {.attemptCount = 7, .attemptCountWhileLockShop = 4}, true},
        {everyThirdMatch, 0, {.attemptCount = 6, .attemptCountWhileLockShop = 4}, false},
        // Fewer matches than were counted at the lock: a negative remainder is no multiple.
        {everyThirdMatch, 0, {.attemptCount = 2, .attemptCountWhileLockShop = 4}, false},
        {everyTwoMinutes, 0, {.now = 119, .lastShowTime = 0}, false},
        {everyTwoMinutes, 0, {.now = 120, .lastShowTime = 0}, true},
        {everyTwoMinutes, 0, {.now = 300, .lastShowTime = 200}, false},
    };
    for (const auto& [product, dayCount, counters, allowed] : cases) {
        SCOPED_TRACE(fmt::format("limit {} every {} matches, {} s; day count {}, matches {}-{}, at {} s after {} s",
                                 product.dailyShowLimit, product.matchCountInterval, product.secondInterval, dayCount,
                                 counters.attemptCount, counters.attemptCountWhileLockShop, counters.now,
                                 counters.lastShowTime));
        EXPECT_EQ(SpecialOfferLimits::AllowsForcedShowing(product, dayCount, counters), allowed);
    }
}

TEST_F(SpecialOfferTest, AnOfferOfACostumeOrItsFragmentsThePlayerHasIsNotShown) {
    const auto owned = [](std::string_view id) { return id == "knight"; };
    const Product costume{.rewards = {{RewardType::Currency, "gold", 100}, {RewardType::Costume, "knight", 1}}};
    const Product fragments{.rewards = {{RewardType::CostumeFragment, "knight", 5}}};
    const Product other{.rewards = {{RewardType::Costume, "astronaut", 1}, {RewardType::Trail, "knight", 1}}};
    EXPECT_TRUE(SpecialOfferLimits::OffersOwnedCostume(costume, owned));
    EXPECT_TRUE(SpecialOfferLimits::OffersOwnedCostume(fragments, owned));
    EXPECT_FALSE(SpecialOfferLimits::OffersOwnedCostume(other, owned));
}

} // namespace
} // namespace Shop
