/*
 * Computes the numbers and texts of the lucky spin from its arguments and keeps no state. Only
 * `DropRates` reads anything else, the currency table in `Assets`. `LuckySpinCycle` supplies both
 * the number that goes into the free spin's key and the time that the countdown formats.
 */
#include "shop/lucky_spin/LuckySpinPackRules.h"

namespace LuckySpinSystem {

std::string FreeSpinKey(const std::string& packId, std::int64_t cycle) {
    return fmt::format(FREE_SPIN_KEY, packId, cycle);
}

LuckySpinCycle::LuckySpinCycle(std::int64_t serverTime, int duration) : _serverTime(serverTime), _duration(duration) {}

std::int64_t LuckySpinCycle::GetNumber() const {
    // Also keeps a duration of 0 out of the division below.
    if (!HasCycles() || !IsTimeKnown())
        return 0;
    return _serverTime / _duration;
}

std::int64_t LuckySpinCycle::GetSecondsLeft() const {
    if (!HasCycles() || !IsTimeKnown())
        return 0;
    // With a duration of 86400 and server time 200000 the cycle is 2, and 3 * 86400 - 200000
    // leaves 59200 seconds. On a boundary the whole duration is left, so a running cycle never
    // gives 0.
    return (GetNumber() + 1) * _duration - _serverTime;
}

std::string FormatCountdown(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours are not folded into days: 97449 seconds give 27 hours, 4 minutes and 9 seconds.
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::string rest = fmt::format("{}m {}s", minutes, seconds % 60);
    return seconds > 0 ? fmt::format("{}h {}", hours, rest) : rest;
}

std::string CountdownText(const LuckySpinCycle& cycle) {
    if (!cycle.HasCycles())
        return "";
    if (!cycle.IsTimeKnown())
        return "NO INTERNET!";
    return FormatCountdown(cycle.GetSecondsLeft());
}

int SpinCount(float sliderValue) {
    // 3.9 buys 3 spins, and 0.4 is raised to 1.
    return std::max(1, static_cast<int>(std::floor(sliderValue)));
}

int SpinPrice(int spins, int gemPrice) {
    return spins * gemPrice;
}

std::string CardPriceText(const LuckySpinPack& pack, bool isFreeSpinAvailable) {
    if (pack.isFree && isFreeSpinAvailable)
        return "FREE";
    if (pack.isFree || pack.isRewarded)
        return "<sprite=10>FREE";
    return fmt::format("<sprite=9>{}", pack.gemPrice);
}

std::vector<DropRateRow> DropRates(const LuckySpinPack& pack) {
    int total = 0;
    for (const App::LuckySpinRewardData& category : pack.rewardData)
        total += std::max(category.weight, 0);
    // Weights 3, 1 and -2 total 4 and give shares of 0.75, 0.25 and 0. A total of 0 gives 0
    // instead of dividing by it.
    const auto share = [total](const App::LuckySpinRewardData& category) {
        return total > 0 ? static_cast<float>(std::max(category.weight, 0)) / static_cast<float>(total) : 0.0f;
    };

    std::vector<DropRateRow> rows;
    std::map<const CurrencyData*, const App::LuckySpinRewardData*> lastOfCurrency;
    for (const App::LuckySpinRewardData& category : pack.rewardData) {
        if (const CurrencyData* currency = category.GetCurrency())
            lastOfCurrency[currency] = &category;
        else if (!IsCurrencyKind(category.rewardType))
            rows.push_back({&category, share(category)});
    }
    // Sorted before the currencies are added, so that they stay below the cosmetics whatever their
    // rarity.
    std::ranges::stable_sort(rows, std::greater{}, [](const DropRateRow& row) { return row.category->rarity; });
    // Walks the table rather than the map, whose order follows the addresses of its keys.
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>()) {
        const auto found = lastOfCurrency.find(currency);
        if (found != lastOfCurrency.end() && !found->second->rewardItems.empty())
            rows.push_back({found->second, share(*found->second)});
    }
    return rows;
}

std::string PercentText(float share) {
    // 0.125 gives 12 and 0.375 gives 38.
    return fmt::format("%{}", static_cast<int>(std::nearbyint(share * 100.0f)));
}

} // namespace LuckySpinSystem
