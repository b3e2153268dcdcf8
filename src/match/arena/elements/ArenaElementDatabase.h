#pragma once

#include "world/tours/TourData.h"

namespace Game {

struct ArenaElementUnlock {
    const Main::TourData* TourData = nullptr;
    /// Of a match getting an element while that is the last tour unlocked, from 0 to 1.
    float Chance = 0;

    DESCRIBE(ArenaElementUnlock, (), TourData, Chance)
};

/// The walls, movers and gates that a Classic court may be given.
struct ArenaElementDatabase : Asset {
    std::vector<ArenaElementUnlock> Unlocks;
    std::vector<const Template*> Elements;

    float GetChanceAt(const Main::TourData* tour) const {
        const auto unlock = std::ranges::find(Unlocks, tour, &ArenaElementUnlock::TourData);
        return unlock == Unlocks.end() ? 0 : unlock->Chance;
    }

    DESCRIBE(ArenaElementDatabase, (Asset), Unlocks, Elements)
};

} // namespace Game
