/*
 * Tells from two saved values whether a cycle's free spin is left, and marks it taken.
 */
#include "shop/lucky_spin/FreeSpinCycle.h"

#include "shop/lucky_spin/LuckySpinPackRules.h"

namespace LuckySpinSystem {

FreeSpinCycle::FreeSpinCycle(const VornGames::Savable::ISavableDataFactory& factory, const std::string& packId,
                             std::int64_t cycle)
    : _cycle(cycle),
      _isAvailable(factory.Create(FreeSpinKey(packId, cycle), true)),
      _latestTaken(factory.Create(fmt::format("FreeSpinLatestCycle_{}", packId), std::int64_t{0})) {}

// With 7 as the latest taken, cycles up to 7 are refused even if their own flag is still true.
bool FreeSpinCycle::IsAvailable() const {
    return _cycle > 0 && _cycle > _latestTaken.Get() && _isAvailable.Get();
}

void FreeSpinCycle::Take() {
    _isAvailable.Set(false);
    _latestTaken.Set(std::max(_cycle, _latestTaken.Get()));
}

} // namespace LuckySpinSystem
