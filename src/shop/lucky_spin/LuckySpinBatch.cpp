/*
 * Keeps the unfinished batch in three saved values. Objects made from the same factory share the
 * keys, so a temporary one can count down what another started.
 */
#include "shop/lucky_spin/LuckySpinBatch.h"

namespace LuckySpinSystem {

namespace {

constexpr int SeedMin = -1000;
constexpr int SeedMax = 1000;

} // namespace

LuckySpinBatch::LuckySpinBatch(const VornGames::Savable::ISavableDataFactory& factory)
    : _count(factory.Create(CountKey, 0)),
      _seed(factory.Create(SeedKey, 0)),
      _packId(factory.Create<std::string>(PackIdKey, "")) {}

void LuckySpinBatch::Start(const std::string& packId, int count, int seed) const {
    _count.Set(count);
    _seed.Set(seed);
    _packId.Set(packId);
}

void LuckySpinBatch::CountDown() const {
    const int count = _count.Get();
    // Without this a claim outside a batch would make the count negative.
    if (count <= 0)
        return;
    _count.Set(count - 1);
    _seed.Set(Random::Shared().Range(SeedMin, SeedMax));
}

void LuckySpinBatch::Drop() const {
    _count.Set(0);
}

} // namespace LuckySpinSystem
