#pragma once

#include "core/save/Savable.h"

namespace Progression {

/// Only the two trophy counts are used. The rest is part of the file's form, and is carried along.
struct RewardPathSaveObject {
    int LastClaimedRewardIndex = -1;
    int LastHighestTrophies = -1;
    int LastProcessedTrophies = 0;
    int ChestRewardCounter = 0;
    std::optional<std::string> NextFreeChest;
    std::vector<std::optional<std::string>> TimedChestIds;
    std::vector<std::optional<std::string>> UntimedChestIds;

    DESCRIBE(RewardPathSaveObject, (), LastClaimedRewardIndex, LastHighestTrophies, LastProcessedTrophies,
             ChestRewardCounter, NextFreeChest, TimedChestIds, UntimedChestIds)
};

/// How far along the trophy road the player has been shown.
class RewardPathSave : public Savable<RewardPathSaveObject> {
public:
    static constexpr const char* SaveId = "reward_path";

    /// Everything at or below this has been claimed.
    int GetLastHighestTrophies() const { return _save.LastHighestTrophies; }
    /// Everything at or below this is the player's: what they claimed, and what a new player stands on from the
    /// start (the road's entry at 0 trophies, such as the first mode, is never granted).
    int GetLastReachedTrophies() const { return std::max(_save.LastHighestTrophies, _save.LastProcessedTrophies); }
    int GetLastProcessedTrophies() const { return _save.LastProcessedTrophies; }

    void UpdateLastProcessedTrophies(int newAmount) {
        _save.LastHighestTrophies = std::max(_save.LastHighestTrophies, newAmount);
        _save.LastProcessedTrophies = newAmount;
        OnChanged.Raise();
    }
};

} // namespace Progression
