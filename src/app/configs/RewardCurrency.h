#pragma once

#include "app/configs/RewardEnums.h"
#include "app/configs/RewardType.h"
#include "core/currency/CurrencyData.h"

namespace App {

/// The currency that a configured reward grants, whoever configured it: for the kind `Currency`, the row that `id`
/// names; for a kind that older configs used for a currency ("Gold", "Coin", ...), the row that lists that kind among
/// its `RewardKinds`. Null for a reward of any other kind, and for an id that is no currency that may be granted so.
/// Only those that the player sees on the top bar may: trophies and experience come from playing.
const CurrencyData* FindRewardCurrency(std::string_view kind, std::string_view id);
inline const CurrencyData* FindRewardCurrency(Shop::RewardType kind, std::string_view id) {
    return FindRewardCurrency(EnumName(kind), id);
}
inline const CurrencyData* FindRewardCurrency(LuckySpinRewardType kind, std::string_view id) {
    return FindRewardCurrency(EnumName(kind), id);
}

/// The kind of its own by which `Kind`'s configs name the currency (the lucky spin's `Coin` for gold); none where they
/// name it only as `Currency`.
template <DescribedEnum Kind>
std::optional<Kind> FindOwnKind(const CurrencyData& currency) {
    for (const std::string& each : currency.RewardKinds) {
        if (const auto kind = EnumFromName<Kind>(each))
            return kind;
    }
    return std::nullopt;
}

/// The currency of that id if a configured reward may grant it.
const CurrencyData* FindShopCurrency(std::string_view id);

/// Whether a reward of that kind is a currency, of whichever row.
inline bool IsCurrencyKind(Shop::RewardType kind) {
    return kind == Shop::RewardType::Currency || FindRewardCurrency(kind, "");
}
inline bool IsCurrencyKind(LuckySpinRewardType kind) {
    return kind == LuckySpinRewardType::Currency || FindRewardCurrency(kind, "");
}

} // namespace App
