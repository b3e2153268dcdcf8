#include "shop/packs/RewardGrant.h"

#include "app/configs/RewardCurrency.h"
#include "combat/gear/GearData.h"
#include "core/rewards/RewardData.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"

namespace Shop {

std::optional<RewardGrant::Granted> RewardGrant::Grant(const Reward& reward, const std::string& placement,
                                                       bool tellsBars) {
    RewardDataPtr data = ToRewardData(reward);
    if (!data)
        return std::nullopt;
    Granted granted{.reward = reward, .data = data};
    const int rolls = reward.rewardType == RewardType::Chest ? reward.amount : 1;
    for (int roll = 0; roll < rolls; ++roll) {
        granted.rolls.push_back(tellsBars ? _rewardProcessor->ProcessRewardData(data, placement, false)
                                          : _rewardProcessor->ProcessRewardDataBeforeFlight(data, placement));
    }
    if (granted.rolls.empty())
        return std::nullopt;
    return granted;
}

const CurrencyData* RewardGrant::GetCurrency(const Reward& reward) {
    return FindRewardCurrency(reward.rewardType, reward.id);
}

RewardDataPtr RewardGrant::ToRewardData(const Reward& reward) const {
    const std::string& id = reward.id;
    const auto unknown = [&]() -> RewardDataPtr {
        Log::Error("[Shop] A reward of {} names '{}', which the game does not know; it is left out",
                   EnumName(reward.rewardType), id);
        return nullptr;
    };
    if (const CurrencyData* currency = GetCurrency(reward))
        return CurrencyRewardData::Dynamic(currency, reward.amount);
    switch (reward.rewardType) {
    case RewardType::None: return nullptr;
    case RewardType::Currency: return unknown();
    case RewardType::Gear: {
        const Combat::GearData* gear = _gearDatabase->FindGear(id);
        return gear ? Rewards::GearRewardData::Dynamic(gear, reward.amount) : unknown();
    }
    case RewardType::Chest: {
        const Rewards::ChestData* chest = _chestDatabase->TryGetChestData(id);
        return chest ? std::make_shared<Rewards::ChestRewardData>(chest) : unknown();
    }
    case RewardType::Costume: {
        const CustomizationSystem::CostumeData* costume = _customizationDatabase->GetCostume(id);
        return costume ? std::make_shared<Rewards::CostumeRewardData>(costume) : unknown();
    }
    case RewardType::CostumeFragment: {
        const CustomizationSystem::CostumeData* costume = _customizationDatabase->GetCostume(id);
        return costume ? std::make_shared<Rewards::CostumeFragmentRewardData>(costume, reward.amount) : unknown();
    }
    case RewardType::Trail: {
        const CustomizationSystem::TrailData* trail = _customizationDatabase->GetTrail(id);
        return trail ? std::make_shared<Rewards::TrailRewardData>(trail) : unknown();
    }
    case RewardType::SmashFX: {
        const CustomizationSystem::SmashFXData* smashFX = _customizationDatabase->GetSmashFX(id);
        return smashFX ? std::make_shared<Rewards::SmashFXRewardData>(smashFX) : unknown();
    }
    default: break;
    }
    throw std::out_of_range{fmt::format("Unknown reward type {}", static_cast<int>(reward.rewardType))};
}

} // namespace Shop
