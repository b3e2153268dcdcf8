#pragma once

#include "app/Prelude.h"
#include "core/save/Savable.h"
#include "core/toolbox/values/UniqueDataAsset.h"

namespace App {

struct DifficultySaveObject {
    /// By the tour's uid.
    OrderedMap<std::string, float> SkillRangeCaps;

    DESCRIBE(DifficultySaveObject, (), SkillRangeCaps)
};

/// For each tour, the most skill that an opponent may have: a loss lowers it, and a win lifts it again.
class DifficultySave : public Savable<DifficultySaveObject> {
public:
    static constexpr const char* SaveId = "difficulty";

    /// The largest float for a tour that has no cap, and 1 for no tour.
    float GetSkillRangeCap(const UniqueDataAsset* tour) const;
    /// Only ever lowers it.
    void SetSkillRangeCap(const UniqueDataAsset* tour, float cap);
    void ClearSkillRangeCap(const UniqueDataAsset* tour);
};

} // namespace App
