/*
 * Stores caps by tour uid and raises OnChanged after each write or removal, even if the value
 * stays the same.
 */
#include "app/shell/saves/DifficultySave.h"

namespace App {

float DifficultySave::GetSkillRangeCap(const UniqueDataAsset* tour) const {
    return tour ? _save.SkillRangeCaps.GetOr(tour->Uid, std::numeric_limits<float>::max()) : 1;
}

void DifficultySave::SetSkillRangeCap(const UniqueDataAsset* tour, float cap) {
    if (!tour)
        return;
    // A missing cap reads as the largest float, so the first is stored as given; after 40, setting
    // 55 keeps 40.
    _save.SkillRangeCaps.Set(tour->Uid, std::min(GetSkillRangeCap(tour), cap));
    OnChanged.Raise();
}

void DifficultySave::ClearSkillRangeCap(const UniqueDataAsset* tour) {
    if (!tour)
        return;
    _save.SkillRangeCaps.Remove(tour->Uid);
    OnChanged.Raise();
}

} // namespace App
