#pragma once

namespace App {

/// How something on the trophy road stands for the player: the trophies it asks, and whether they have them.
template <class T>
struct UnlockInfo {
    const T* Data = nullptr;
    int TrophyRequirement = 0;
    bool IsUnlocked = false;
};

} // namespace App
