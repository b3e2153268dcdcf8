/*
 * Finds the cosmetic behind a reward by sending its kind to the matching list's lookup; a kind
 * without a list gives null, as an unknown id does.
 */
#include "rewards/customization/CosmeticData.h"

namespace CustomizationSystem {

const CosmeticData* CustomizationDatabase::GetCosmetic(LuckySpinRewardType kind, std::string_view id) const {
    switch (kind) {
    case LuckySpinRewardType::Costume:
    case LuckySpinRewardType::CostumeFragment: return GetCostume(id);
    case LuckySpinRewardType::Trail: return GetTrail(id);
    case LuckySpinRewardType::SmashFX: return GetSmashFX(id);
    default: return nullptr;
    }
}

} // namespace CustomizationSystem
