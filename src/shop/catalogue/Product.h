#pragma once

#include "app/configs/RewardType.h"
#include "backend/store/HalyxIAPProduct.h"

namespace Shop {

enum class ProductType { None, CoinPack, GemPack, ChestPack, Bundle, LuckySpin, SpecialOffer, TicketPack };
DESCRIBE_ENUM(ProductType, None, CoinPack, GemPack, ChestPack, Bundle, LuckySpin, SpecialOffer, TicketPack)

enum class BadgeType { None, Flat, Rounded };

/// The badge in the corner of a card.
struct BadgeData {
    bool Valid = false;
    BadgeType Type = BadgeType::None;
    /// The content key of its `BadgeVisual`.
    std::string Visual;
    std::string Text;

    /// Not valid unless it has both a type and a text.
    static BadgeData Create(const std::string& badgeType, const std::string& badgeText) {
        if (badgeType.empty() || badgeText.empty())
            return {};
        return {true, badgeType.ends_with("rounded") ? BadgeType::Rounded : BadgeType::Flat, badgeType, badgeText};
    }
};

/// One of the things that a product grants.
struct Reward {
    RewardType rewardType = RewardType::None;
    /// A currency's row, or a gear's, chest's or cosmetic's id.
    std::string id;
    int amount = 0;

    bool operator==(const Reward&) const = default;
};

/// A product of the store, with its properties and items read.
struct Product {
    std::string productID;
    /// The key of its local price.
    std::string productName;
    /// The content key of its card or popup.
    std::string productVisual;
    ProductType productType = ProductType::None;
    std::string label;
    std::string buttonLabel;
    /// In soft currency.
    float price = 0;
    /// A fraction of the full price.
    float discountRatio = 0;

    // How often a special offer shows itself, and where.
    float secondInterval = 0;
    int matchCountInterval = 0;
    int dailyShowLimit = 0;
    bool showButton = false;
    bool showStart = false;

    /// Whether it is sold for money.
    bool IAP = true;
    bool free = false;
    /// Whether the first purchase gives more.
    bool bonus = false;
    bool rewarded = false;
    std::string iconKey;
    std::vector<Reward> rewards;
    VornGames::Framework::VornHalyx::HalyxIAPProduct BaseIAPProduct{{}};
    Shop::BadgeData BadgeData;

    /// Products are listed by this, lowest first. A dollar counts as 1000 of a soft currency.
    float GetOrderValue() const { return !IAP && price >= 0 ? price : BaseIAPProduct.GetReferencePrice() * 1000; }
};

} // namespace Shop
