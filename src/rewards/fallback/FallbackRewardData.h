#pragma once

#include "app/configs/RewardEnums.h"
#include "rewards/kinds/CosmeticRewards.h"

namespace Rewards {

/// What to give in place of one kind of cosmetic reward when the player has the cosmetic already.
struct FallbackRewardData {
    struct RewardGroup {
        CustomizationSystem::CosmeticRarity Rarity = CustomizationSystem::CosmeticRarity::Common;
        /// The ids of the cosmetics to try, in order.
        std::vector<std::string> Candidates;

        DESCRIBE(RewardGroup, (), Rarity, Candidates)
    };

    /// `Costume`, `CostumeFragment`, `Trail` or `SmashFX`.
    LuckySpinRewardType RewardType = LuckySpinRewardType::Costume;
    std::vector<RewardGroup> Rewards;

    DESCRIBE(FallbackRewardData, (), RewardType, Rewards)
};

struct FallbackRewardDatabase : Asset {
    std::vector<FallbackRewardData> Rewards;

    /// Null when there is none. Of two entries for one kind the later holds.
    const FallbackRewardData::RewardGroup* FindGroup(LuckySpinRewardType kind,
                                                     CustomizationSystem::CosmeticRarity rarity) const {
        const auto entry = std::ranges::find(Rewards.rbegin(), Rewards.rend(), kind, &FallbackRewardData::RewardType);
        if (entry == Rewards.rend())
            return nullptr;
        const auto group = std::ranges::find(entry->Rewards, rarity, &FallbackRewardData::RewardGroup::Rarity);
        return group == entry->Rewards.end() ? nullptr : &*group;
    }

    DESCRIBE(FallbackRewardDatabase, (Asset), Rewards)
};

} // namespace Rewards
