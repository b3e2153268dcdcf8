#pragma once

// What the shop sells for gems, as the backend configures it.

#include "app/configs/RewardCurrency.h"

namespace App {

/// So much of one currency, for gems or, once in a while, free.
struct CurrencyPack {
    std::string id;
    std::string currencyUid;
    int amount = 0;
    int gemPrice = 0;
    bool isFree = false;
    std::string label;
    std::string iconKey;
    std::string badgeType;
    std::string badgeText;

    bool operator==(const CurrencyPack&) const = default;

    DESCRIBE(CurrencyPack, (), id, currencyUid, amount, gemPrice, isFree, label, iconKey, badgeType, badgeText)
};

/// A currency pack of gold. The backend's lists of gold packs leave the currency out, so it is neither read nor
/// written.
struct CoinPack : CurrencyPack {
    /// The currency table's row of gold.
    static constexpr const char* CurrencyId = "gold";

    CoinPack() { currencyUid = CurrencyId; }

    bool operator==(const CoinPack&) const = default;

    DESCRIBE(CoinPack, (), id, amount, gemPrice, isFree, label, iconKey, badgeType, badgeText)
};

struct ChestPack {
    std::string id;
    std::string chestId;
    int gemPrice = 0;
    bool isRewarded = false;
    std::string label;
    std::string badgeType;
    std::string badgeText;

    bool operator==(const ChestPack&) const = default;

    DESCRIBE(ChestPack, (), id, chestId, gemPrice, isRewarded, label, badgeType, badgeText)
};

struct LuckySpinRewardItem {
    std::string label;
    /// A cosmetic's id, or a currency's row for the kind `Currency`; any text for a currency of a kind of its own.
    std::string id;
    int amount = 0;
    int weight = 0;

    bool operator==(const LuckySpinRewardItem&) const = default;

    DESCRIBE(LuckySpinRewardItem, (), label, id, amount, weight)
};

/// One category of a wheel's prizes.
struct LuckySpinRewardData {
    LuckySpinRewardType rewardType{};
    int weight = 0;
    Rarity rarity = Rarity::Common;
    std::vector<LuckySpinRewardItem> rewardItems;

    bool operator==(const LuckySpinRewardData&) const = default;
    /// Null for a category of no currency; that of its first item for the kind `Currency`.
    const CurrencyData* GetCurrency() const {
        return FindRewardCurrency(rewardType, rewardItems.empty() ? std::string_view{} : rewardItems.front().id);
    }

    DESCRIBE(LuckySpinRewardData, (), rewardType, weight, rarity, rewardItems)
};

struct LuckySpinPack {
    std::string id;
    std::string label;
    std::string description;
    std::string visualId;
    /// The featured prize, which is of `rewardType` and need not be a costume.
    std::string costumeId;
    int gemPrice = 0;
    bool isFree = false;
    bool isRewarded = false;
    /// Seconds from one free spin to the next.
    int duration = 0;
    LuckySpinRewardType rewardType{};
    Rarity rarity = Rarity::Common;
    std::vector<LuckySpinRewardData> rewardData;

    bool operator==(const LuckySpinPack&) const = default;

    DESCRIBE(LuckySpinPack, (), id, label, description, visualId, costumeId, gemPrice, isFree, isRewarded, duration,
             rewardType, rarity, rewardData)
};

// The backend wraps each list in an object.

struct CoinPacks {
    std::vector<CoinPack> coinPacks;

    DESCRIBE(CoinPacks, (), coinPacks)
};

struct CurrencyPacks {
    std::vector<CurrencyPack> currencyPacks;

    DESCRIBE(CurrencyPacks, (), currencyPacks)
};

struct ChestPacks {
    std::vector<ChestPack> chestPacks;

    DESCRIBE(ChestPacks, (), chestPacks)
};

struct LuckySpinPacks {
    std::vector<LuckySpinPack> luckySpinPacks;

    DESCRIBE(LuckySpinPacks, (), luckySpinPacks)
};

} // namespace App
