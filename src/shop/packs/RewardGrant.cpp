/*
 * Turns a configured reward into the data object that the `RewardProcessor` takes and has it
 * processed, once for each roll of a chest. Both Grant and GiveWayIfOwned go through ToRewardData,
 * which looks the id up in the gear, chest or customization database; GiveWayIfOwned then turns
 * the fallback's answer back into a configured reward. GiveWayIfOwned grants nothing and Grant
 * does not call it, so a caller that wants the replacement asks for it first and grants the
 * result.
 */
#include "shop/packs/RewardGrant.h"

#include "app/configs/RewardCurrency.h"
#include "combat/gear/GearData.h"
#include "core/rewards/RewardData.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"

namespace Shop {
namespace {

// A range check on the enum's order: a kind declared between Costume and SmashFX counts as a
// cosmetic, so moving or inserting enumerators there changes what may give way.
bool IsCosmetic(RewardType type) {
    return type >= RewardType::Costume && type <= RewardType::SmashFX;
}

/// The configured form of what the fallback rule hands back: a cosmetic or a currency.
std::optional<Reward> ToReward(const IRewardData& data) {
    // A configured reward holds a single amount, so a currency's range is reduced to its lower
    // end.
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(&data))
        return Reward{.rewardType = RewardType::Currency,
                      .id = currency->Currency->GetAssetName(),
                      .amount = currency->Amount.Min};
    if (const auto* fragments = dynamic_cast<const Rewards::CostumeFragmentRewardData*>(&data))
        return Reward{.rewardType = RewardType::CostumeFragment, .id = fragments->GetId(), .amount = fragments->Amount};
    const auto* cosmetic = dynamic_cast<const Rewards::CosmeticRewardData*>(&data);
    if (!cosmetic)
        return std::nullopt;
    // The two enums are matched by name, not by value. A kind whose name RewardType lacks gives
    // nothing, and GiveWayIfOwned then keeps the original reward.
    const auto kind = EnumFromName<RewardType>(EnumName(cosmetic->GetKind()));
    return kind ? std::optional{Reward{.rewardType = *kind, .id = cosmetic->GetId(), .amount = 1}} : std::nullopt;
}

} // namespace

std::optional<RewardGrant::Granted> RewardGrant::Grant(const Reward& reward, const std::string& placement,
                                                       bool tellsBars) {
    RewardDataPtr data = ToRewardData(reward);
    if (!data)
        return std::nullopt;
    Granted granted{.reward = reward, .data = data};
    // Only a chest's amount counts rolls: a chest with amount 3 gives three lists, while 500 of a
    // currency is one pass, its amount being in the data already.
    const int rolls = reward.rewardType == RewardType::Chest ? reward.amount : 1;
    for (int roll = 0; roll < rolls; ++roll) {
        granted.rolls.push_back(tellsBars ? _rewardProcessor->ProcessRewardData(data, placement, false)
                                          : _rewardProcessor->ProcessRewardDataBeforeFlight(data, placement));
    }
    // A chest with an amount of zero or less gets here without a roll, and counts as nothing
    // granted.
    if (granted.rolls.empty())
        return std::nullopt;
    return granted;
}

Reward RewardGrant::GiveWayIfOwned(const Reward& reward) const {
    if (!_fallbackRewards || !IsCosmetic(reward.rewardType))
        return reward;
    // Looked up outside the try, so an exception for a kind that ToRewardData does not handle
    // reaches the caller instead of being logged as a fallback failure.
    const RewardDataPtr data = ToRewardData(reward);
    try {
        const RewardDataPtr given = data ? _fallbackRewards->GetReward(data) : nullptr;
        // Getting the same pointer back means that nothing replaces the reward. A replacement that
        // ToReward cannot express leaves the original as well.
        return given && given != data ? ToReward(*given).value_or(reward) : reward;
    } catch (const std::out_of_range& error) {
        Log::Error("[Shop] No reward stands in for the owned {} '{}' ({}); it is given as it is",
                   EnumName(reward.rewardType), reward.id, error.what());
        return reward;
    }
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
    // Currencies leave before the switch, so a reward of kind Currency that still reaches it has
    // an id that matched none.
    if (const CurrencyData* currency = GetCurrency(reward))
        return CurrencyRewardData::Dynamic(currency, reward.amount);
    switch (reward.rewardType) {
    case RewardType::None: return nullptr;
    case RewardType::Currency: return unknown();
    case RewardType::Gear: {
        const Combat::GearData* gear = _gearDatabase->FindGear(id);
        return gear ? Rewards::GearRewardData::Dynamic(gear, reward.amount) : unknown();
    }
    // The amount is not part of the chest's data; Grant reads it as the number of rolls.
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
    // A kind without a case throws instead of returning null, and neither Grant nor GiveWayIfOwned
    // catches it.
    throw std::out_of_range{fmt::format("Unknown reward type {}", static_cast<int>(reward.rewardType))};
}

} // namespace Shop
