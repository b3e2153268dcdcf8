#pragma once

#include "app/features/FeatureData.h"
#include "app/features/UnlockInfo.h"

namespace App {

/// What the trophy road has unlocked so far, for the features that the road itself builds on: whether a feature is
/// open, and how far along the tours the player is. The road answers it; see `Progression::RewardPathUnlockInfo`.
class IRoadUnlocks {
public:
    virtual ~IRoadUnlocks() = default;

    /// Null for a feature that is not on the road.
    virtual const UnlockInfo<FeatureData>* GetFeatureUnlockInfo(const FeatureData* feature) const = 0;
    bool IsFeatureUnlocked(const FeatureData* feature) const {
        const UnlockInfo<FeatureData>* info = GetFeatureUnlockInfo(feature);
        return info && info->IsUnlocked;
    }

    /// The index in the tour database of the last tour unlocked; -1 when none is.
    virtual int GetLastTourIndexUnlocked() const = 0;
    /// The same, but the first tour when none is unlocked.
    int GetTourIndex() const { return std::max(0, GetLastTourIndexUnlocked()); }
};

} // namespace App
