/*
 * Swaps a cosmetic reward that the player already owns for something of use. `GetReward` finds the
 * group for the reward's kind and rarity, the first candidate not yet owned is made into a reward
 * of that kind, and gems take over when none is left.
 */
#include "rewards/fallback/FallbackRewardService.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "core/rewards/RewardData.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/EnumExtensions.h"

namespace Rewards {

RewardDataPtr FallbackRewardService::GetReward(RewardDataPtr reward) const {
    // Points into `reward`, which this method holds until it returns.
    const auto* data = dynamic_cast<const CosmeticRewardData*>(reward.get());
    // A cosmetic reward that names no cosmetic goes back unchanged too, and this test keeps the
    // lines below from reading its rarity.
    if (!data || !data->GetCosmetic() || !_customizationService->HasCosmetic(data->GetKind(), data->GetId()))
        return reward;

    const auto rarity = data->GetCosmetic()->Rarity;
    const auto* group = _fallbackRewardDatabase->FindGroup(data->GetKind(), rarity);
    if (!group) {
        throw std::out_of_range{fmt::format("Fall back reward not set for type: {} and rarity: {}",
                                            ShortTypeName(typeid(*data)), EnumName(rarity))};
    }
    // Only fragments carry an amount; the other kinds pass 0, which the gem sum below turns into
    // 1.
    const auto* fragments = dynamic_cast<const CostumeFragmentRewardData*>(data);
    return FindNextAvailableReward(data->GetKind(), *group, fragments ? fragments->Amount : 0);
}

RewardDataPtr FallbackRewardService::FindNextAvailableReward(LuckySpinRewardType kind,
                                                             const FallbackRewardData::RewardGroup& group,
                                                             int fragments) const {
    // The order in the table decides: the first one lacking wins.
    for (const std::string& id : group.Candidates) {
        if (!_customizationService->HasCosmetic(kind, id))
            return MakeReward(kind, id, fragments);
    }
    const Rarity rarity = CustomizationSystem::EnumExtensions::ToRarity(group.Rarity);
    const int gems = _shopConfigs->GetData().GetGemAccordingToRarity(kind, rarity);
    // The price counts per fragment. At 20 gems, 5 fragments give 100, while a trail with its 0
    // fragments still gives 20.
    return CurrencyRewardData::Dynamic(_currencyDatabase->Gem(), gems * std::max(fragments, 1));
}

// Whatever is not named in a branch ends up as a costume, so a new kind needs its own branch
// before the last line.
RewardDataPtr FallbackRewardService::MakeReward(LuckySpinRewardType kind, std::string_view id, int fragments) const {
    if (kind == LuckySpinRewardType::Trail)
        return std::make_shared<TrailRewardData>(_customizationDatabase->GetTrail(id));
    if (kind == LuckySpinRewardType::SmashFX)
        return std::make_shared<SmashFXRewardData>(_customizationDatabase->GetSmashFX(id));
    if (kind == LuckySpinRewardType::CostumeFragment)
        return std::make_shared<CostumeFragmentRewardData>(_customizationDatabase->GetCostume(id), fragments);
    return std::make_shared<CostumeRewardData>(_customizationDatabase->GetCostume(id));
}

} // namespace Rewards
