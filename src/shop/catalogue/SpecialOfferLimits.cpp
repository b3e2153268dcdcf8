/*
 * Works out when a special offer may be shown and how its price and discount read. Nothing is
 * stored here: the caller brings the counters, the clock and the test for owned costumes.
 */
#include "shop/catalogue/SpecialOfferLimits.h"

namespace Shop::SpecialOfferLimits {

std::string ShowCountKeyByDay(const Product& product, int day) {
    return fmt::format("show_count_{}_day_{}", product.productName, day);
}

bool OffersOwnedCostume(const Product& product, const std::function<bool(std::string_view)>& hasCostume) {
    return std::ranges::any_of(product.rewards, [&](const Reward& reward) {
        const bool isCostume =
            reward.rewardType == RewardType::Costume || reward.rewardType == RewardType::CostumeFragment;
        return isCostume && hasCostume(reward.id);
    });
}

// The three tests must all pass. An interval of 0 switches its own test off, but a daily limit of
// 0 blocks every showing. With a match interval of 3 and a locked count of 4, attempts 4, 7 and 10
// pass.
bool AllowsForcedShowing(const Product& product, int dayCount, const Counters& counters) {
    if (dayCount >= product.dailyShowLimit)
        return false;
    // A negative remainder (the count went back, as after a reset) is not a multiple.
    if (product.matchCountInterval != 0 &&
        (counters.attemptCount - counters.attemptCountWhileLockShop) % product.matchCountInterval != 0)
        return false;
    return product.secondInterval == 0 || counters.now - counters.lastShowTime >= product.secondInterval;
}

bool HasPriceBeforeDiscount(const Product& product, std::string_view priceText) {
    return product.discountRatio > 0 && product.discountRatio < 1 && !priceText.empty();
}

// A ratio of 1 would divide by zero, which HasPriceBeforeDiscount rules out when asked first.
std::string FormatPriceBeforeDiscount(const std::string& priceText, float price, float discountRatio) {
    const std::string now = fmt::format("{:.2f}", price);
    const std::string before = fmt::format("{:.2f}", price / (1 - discountRatio));
    std::string text = priceText;
    // The search goes on behind the inserted price, since that may contain the old one: 5.00 at
    // 0.8 becomes 25.00.
    for (std::size_t at = text.find(now); at != std::string::npos; at = text.find(now, at + before.size()))
        text.replace(at, now.size(), before);
    return text;
}

std::string FormatDiscount(float discountRatio) {
    // Two decimals at most, so that a ratio such as 0.15, which a float holds as a little more, reads "%15".
    std::string percent = fmt::format("{:.2f}", static_cast<double>(discountRatio) * 100);
    // The point stops the stripping, so "50.00" ends as "50." and then "50", and "12.50" as
    // "12.5".
    percent.erase(percent.find_last_not_of('0') + 1);
    if (percent.back() == '.')
        percent.pop_back();
    return fmt::format("%{} SALE!", percent);
}

} // namespace Shop::SpecialOfferLimits
