#pragma once

#include "app/prefs/ISavableDataFactory.h"

namespace LuckySpinSystem {

/// The spins that have been paid for and not yet granted, kept in the preferences so that a batch cut short by the end
/// of the game, or whose wheel was closed, reopens with what is left of it when the shop or the landing is shown. The
/// seed changes only when a prize is granted, so a spin that was cut off shows the same slots again.
class LuckySpinBatch {
public:
    static constexpr const char* CountKey = "lucky_spin_will_open_count";
    static constexpr const char* SeedKey = "lucky_spin_last_seed";
    static constexpr const char* PackIdKey = "lucky_spin_will_open_id";

    explicit LuckySpinBatch(const VornGames::Savable::ISavableDataFactory& factory);

    int GetCount() const { return _count.Get(); }
    int GetSeed() const { return _seed.Get(); }
    std::string GetPackId() const { return _packId.Get(); }

    /// Before the wheel opens.
    void Start(const std::string& packId, int count, int seed) const;
    /// One prize granted: one spin fewer, and a new seed for the rest.
    void CountDown() const;
    /// Forgets a batch that cannot be played.
    void Drop() const;

private:
    VornGames::Savable::ISavableData<int> _count;
    VornGames::Savable::ISavableData<int> _seed;
    VornGames::Savable::ISavableData<std::string> _packId;
};

} // namespace LuckySpinSystem
