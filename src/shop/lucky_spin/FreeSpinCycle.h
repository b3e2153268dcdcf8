#pragma once

#include "app/prefs/ISavableDataFactory.h"

namespace LuckySpinSystem {

/// The free spin of one cycle of a pack. "FreeSpinAvailable_<id>_<cycle>" says whether it was taken, and
/// "FreeSpinLatestCycle_<id>" holds the latest cycle taken, so that a clock set back cannot bring a cycle that was
/// taken, or one before it, round again.
class FreeSpinCycle {
public:
    FreeSpinCycle(const VornGames::Savable::ISavableDataFactory& factory, const std::string& packId,
                  std::int64_t cycle);

    std::int64_t GetNumber() const { return _cycle; }
    /// Never for cycle 0, which is what a pack has while server time is not known.
    bool IsAvailable() const;
    void Take();

private:
    std::int64_t _cycle;
    VornGames::Savable::ISavableData<bool> _isAvailable;
    VornGames::Savable::ISavableData<std::int64_t> _latestTaken;
};

} // namespace LuckySpinSystem
