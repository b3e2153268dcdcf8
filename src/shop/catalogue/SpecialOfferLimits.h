#pragma once

#include "shop/catalogue/Product.h"

namespace Shop::SpecialOfferLimits {

/// The preference that counts the showings of an offer on one shop day. Old days are never removed.
std::string ShowCountKeyByDay(const Product& product, int day);

/// Whether the offer grants a costume, or fragments of one, that the player already has: such an offer is never shown.
bool OffersOwnedCostume(const Product& product, const std::function<bool(std::string_view)>& hasCostume);

/// What the limits of a forced showing are measured against.
struct Counters {
    /// Matches started since install.
    int attemptCount = 0;
    /// `attemptCount` as it was when the offers last found the shop locked: the match interval counts from there.
    int attemptCountWhileLockShop = 0;
    /// Real seconds since start-up, now and when the last popup was closed.
    double now = 0;
    double lastShowTime = 0;
};

/// Whether a forced showing is within the day's limit and falls on both intervals. `dayCount` is the day's count
/// before this showing.
bool AllowsForcedShowing(const Product& product, int dayCount, const Counters& counters);

/// Whether the popup shows the price before the discount: only a discount strictly between nothing and all, of a
/// price that the store knows.
bool HasPriceBeforeDiscount(const Product& product, std::string_view priceText);

/// The price text with the price put back to what it was before the discount, "$9.98" for "$4.99" at 0.5; the text
/// unchanged when it does not hold the price written with a point.
std::string FormatPriceBeforeDiscount(const std::string& priceText, float price, float discountRatio);

/// "%50 SALE!", "%12.5 SALE!": the percent sign comes first on every offer.
std::string FormatDiscount(float discountRatio);

} // namespace Shop::SpecialOfferLimits
