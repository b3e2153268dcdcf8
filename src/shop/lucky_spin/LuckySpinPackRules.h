#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"

// What the lucky spin's pack card, pack screen and menu button show and charge, apart from the screens.
namespace LuckySpinSystem {

/// The preference that is true while the free spin of a pack's cycle has not been taken:
/// "FreeSpinAvailable_<id>_<cycle>".
inline constexpr const char* FREE_SPIN_KEY = "FreeSpinAvailable_{0}_{1}";
std::string FreeSpinKey(const std::string& packId, std::int64_t cycle);

/// A pack's free spins come in windows of `duration` seconds of server time, counted from the epoch.
class LuckySpinCycle {
public:
    /// `serverTime` is 0 while it is not known.
    LuckySpinCycle(std::int64_t serverTime, int duration);

    /// A pack without a positive duration has no cycles: no countdown, always cycle 0, and no free spin.
    bool HasCycles() const { return _duration > 0; }
    bool IsTimeKnown() const { return _serverTime > 0; }
    /// 0 while server time is not known or the pack has no cycles.
    std::int64_t GetNumber() const;
    /// Seconds to the end of the current cycle; 0 without one.
    std::int64_t GetSecondsLeft() const;

private:
    std::int64_t _serverTime;
    int _duration;
};

/// "27h 4m 9s", "0h 4m 10s" below an hour, and "0m 0s" at the end.
std::string FormatCountdown(std::int64_t seconds);

/// The countdown line of a pack: empty for a pack without cycles, "NO INTERNET!" until server time is known.
std::string CountdownText(const LuckySpinCycle& cycle);

/// Whole spins bought with the slider, never fewer than one.
int SpinCount(float sliderValue);
/// Gems for that many spins: what is spun is what is paid.
int SpinPrice(int spins, int gemPrice);

/// A pack's price as its card shows it: "FREE" while its free spin waits, the ad's "FREE" once it is taken or for a
/// pack sold for ads, else the gems of one spin.
std::string CardPriceText(const LuckySpinPack& pack, bool isFreeSpinAvailable);

/// One row of a pack's drop rates: a category and its share of the wheel.
struct DropRateRow {
    const App::LuckySpinRewardData* category = nullptr;
    float share = 0.0f;
};

/// The cosmetics from the rarest down (equal rarities in the pack's order), then the currencies in the order of their
/// table (gold, gems, tickets), each once, by its last category. Shares are of the sum of every category's weight.
std::vector<DropRateRow> DropRates(const LuckySpinPack& pack);

/// "%12": the share in whole percent, halves to even, as the game has always shown it.
std::string PercentText(float share);

} // namespace LuckySpinSystem
