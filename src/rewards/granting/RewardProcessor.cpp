/*
 * Turns reward data into the infos that are shown, and grants the rewards on the way unless the
 * run is a mock. Chests and raw rewards are unpacked first, while single rewards are told apart by
 * their class and passed to a method for each kind, which writes to the save or the service.
 * Afterwards the infos of the same currency or gear are merged. `_currencyFlies` is the one piece
 * of state that changes how currency is added.
 */
#include "rewards/granting/RewardProcessor.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/events/MissionEvents.h"
#include "combat/gear/GearSave.h"
#include "core/currency/CurrencySave.h"
#include "core/toolbox/collections/ListExtensions.h"
#include "engine/base/ScopeExit.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/granting/RewardUtility.h"
#include "rewards/kinds/UnlockRewardInfos.h"

namespace Rewards {

namespace {

namespace MissionEvents = App::MissionEvents;

/// Replaces the infos of one class with one for each thing that they name, at the end of the list.
template <class Info, class Thing>
void Combine(RewardInfos& rewards, const Thing* Info::* thing) {
    // Keyed by pointer: infos of 50 and 30 merge into one of 80 only when both name the same
    // object.
    auto sums = DictionaryPool::Get<const Thing*, int>();
    for (const RewardInfoPtr& reward : rewards) {
        if (const auto* info = dynamic_cast<const Info*>(reward.get()))
            sums[info->*thing] += info->Amount;
    }
    // Has to come between the summing and the adding; any later, it would take out the new infos
    // as well.
    std::erase_if(rewards, [](const RewardInfoPtr& reward) { return dynamic_cast<const Info*>(reward.get()); });
    for (const auto& [each, sum] : sums)
        rewards.push_back(std::make_shared<Info>(each, sum));
}

/// Null for any other kind of reward.
RewardInfoPtr DescribeUnlock(const IRewardData& data) {
    // Nothing is saved for an unlock in this function, so it needs no mock flag.
    if (const auto* ability = dynamic_cast<const AbilityRewardData*>(&data))
        return std::make_shared<AbilityRewardInfo>(ability->Ability);
    if (const auto* tour = dynamic_cast<const TourRewardData*>(&data))
        return std::make_shared<TourRewardInfo>(tour->Tour);
    if (const auto* feature = dynamic_cast<const FeatureRewardData*>(&data))
        return std::make_shared<FeatureRewardInfo>(feature->Feature);
    if (const auto* mode = dynamic_cast<const ModeRewardData*>(&data))
        return std::make_shared<ModeRewardInfo>(mode->Mode);
    if (const auto* challenge = dynamic_cast<const IChallengeRewardData*>(&data))
        return std::make_shared<ChallengeRewardInfo>(challenge);
    return nullptr;
}

} // namespace

std::span<const std::type_index> RewardProcessor::GetRewardTypePriorities() const {
    // Static, so that the span returned stays valid after the call.
    static const std::vector<std::type_index> Priorities{
        typeid(FeatureRewardInfo),   typeid(TourRewardInfo),
        typeid(AbilityRewardInfo),   typeid(GearRewardInfo),
        typeid(CurrencyRewardInfo),  typeid(ModeRewardInfo),
        typeid(CostumeRewardInfo),   typeid(CostumeFragmentRewardInfo),
        typeid(ChallengeRewardInfo),
    };
    return Priorities;
}

// Only currencies and gear are merged. The infos of costumes, fragments and the rest stay as they
// are, one for each reward.
void RewardProcessor::PostProcessRewardInfos(RewardInfos& rewards) {
    Combine(rewards, &CurrencyRewardInfo::Currency);
    Combine(rewards, &GearRewardInfo::Gear);
}

// A chest comes either as a `ChestRewardData` that points to its data or as a raw reward that
// names it by id. A raw id that the database does not know adds no info.
void RewardProcessor::ProcessMultiReward(const IMultiRewardData& data, RewardInfos& rewards, bool mockProcess,
                                         const std::string& placement) {
    if (const auto* chest = dynamic_cast<const ChestRewardData*>(&data)) {
        if (!chest->ChestData) {
            // Logged and left out, so that the other rewards of the batch can still be processed.
            Log::Error("[Reward] A chest reward of '{}' names no chest", placement);
            return;
        }
        // Published before the loot is processed, so the event for the chest comes ahead of those
        // for the cards inside it.
        if (!mockProcess)
            _eventBus->Publish(MissionEvents::ChestOpenedMissionEvent{chest->GetId()});
        ProcessChestLoot(*chest->ChestData, rewards, mockProcess, placement);
    } else if (const auto* raw = dynamic_cast<const RawRewardData*>(&data)) {
        // A chest in this form does not count for missions, on purpose.
        if (raw->type != RawRewardData::ChestRewardType)
            rewards.push_back(ProcessRawReward(*raw, mockProcess, placement));
        else if (const ChestData* named = _chestDatabase->GetChestData(raw->id))
            ProcessChestLoot(*named, rewards, mockProcess, placement);
    }
}

RewardInfoPtr RewardProcessor::ProcessReward(const IRewardData& data, bool mockProcess, const std::string& placement) {
    // Has to stay ahead of the branches below, which read the cosmetic; the fragment one even
    // dereferences it. The null returned means that there is nothing to show.
    if (const auto* cosmetic = dynamic_cast<const CosmeticRewardData*>(&data); cosmetic && !cosmetic->GetCosmetic()) {
        Log::Error("[Reward] A cosmetic reward of '{}' names no cosmetic", placement);
        return nullptr;
    }
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(&data))
        return ProcessCurrencyReward(*currency, mockProcess, placement);
    if (const auto* gear = dynamic_cast<const GearRewardData*>(&data))
        return ProcessGearReward(*gear, mockProcess);
    if (const auto* costume = dynamic_cast<const CostumeRewardData*>(&data))
        return ProcessCostumeReward(*costume, mockProcess);
    if (const auto* fragments = dynamic_cast<const CostumeFragmentRewardData*>(&data))
        return ProcessCostumeFragmentReward(*fragments, mockProcess);
    if (const auto* trail = dynamic_cast<const TrailRewardData*>(&data))
        return ProcessTrailReward(*trail, mockProcess);
    if (const auto* smashFX = dynamic_cast<const SmashFXRewardData*>(&data))
        return ProcessSmashFXReward(*smashFX, mockProcess);
    // Comes after the kinds that are granted here. What it does not know either is left to the
    // base class.
    if (RewardInfoPtr unlock = DescribeUnlock(data))
        return unlock;
    return Kto::Rewards::RewardProcessor::ProcessReward(data, mockProcess, placement);
}

RewardInfos RewardProcessor::ProcessRewardDataBeforeFlight(const RewardDataPtr& data, const std::string& placement) {
    // A member and not a parameter, because the currency may be reached only through the base's
    // processing and through chests, whose signatures do not carry it.
    _currencyFlies = true;
    // Lowers the flag on an exception too, such as the one from `ProcessRawReward`. Left up, it
    // would make later, ordinary currency rewards count as flying.
    const ScopeExit quiet{[this] { _currencyFlies = false; }};
    return ProcessRewardData(data, placement, false);
}

int RewardProcessor::RewardInfoSort(const IRewardInfo& left, const IRewardInfo& right) const {
    // Currencies take their place from the configured order, so the third against the first gives
    // 2 - 0 = 2. Other rewards count as place 0 and tie with the first currency.
    const auto getPlace = [this](const IRewardInfo& reward) {
        const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(&reward);
        return currency ? ListExtensions::IndexOf(_currencyDatabase->SortOrderInRewards, currency->Currency) : 0;
    };
    return getPlace(left) - getPlace(right);
}

void RewardProcessor::ProcessChestLoot(const ChestData& chest, RewardInfos& rewards, bool mockProcess,
                                       const std::string& placement) {
    // The temporary that owns the loot lives until this call returns, so the bare pointer is good
    // for just that long.
    ProcessRewardDataRecursive(_rewardUtility->GetChestLootTableReward(chest).get(), rewards, mockProcess, placement);
}

RewardInfoPtr RewardProcessor::ProcessRawReward(const RawRewardData& raw, bool mockProcess,
                                                const std::string& placement) {
    // Raw chests are taken out in `ProcessMultiReward` before this point; what is left must be
    // currency or gear.
    if (raw.type != RawRewardData::CurrencyRewardType && raw.type != RawRewardData::GearRewardType)
        throw std::invalid_argument{fmt::format("Raw reward with {} not implemented", raw.type)};
    return ProcessReward(*_rewardUtility->GetRewardFromRaw(raw), mockProcess, placement);
}

RewardInfoPtr RewardProcessor::ProcessCurrencyReward(const CurrencyRewardData& data, bool mockProcess,
                                                     const std::string& placement) {
    // What flies was always added as it stood, without a draw from the shared chances: the draws that follow stay the
    // same.
    const bool isExact = data.Amount.Min == data.Amount.Max;
    // A flying reward of exactly 100 is taken as 100 with no draw. One of 50 to 100 is drawn even
    // when it flies.
    const int amount = _currencyFlies && isExact ? data.Amount.Min : data.Amount.GetValue();
    // The save is changed at once in both cases; flying alters only the last argument.
    if (!mockProcess)
        _currencySave->ChangeCurrency(data.Currency->Uid, static_cast<float>(amount), placement, !_currencyFlies);
    return std::make_shared<CurrencyRewardInfo>(data.Currency, amount);
}

RewardInfoPtr RewardProcessor::ProcessGearReward(const GearRewardData& data, bool mockProcess) {
    // Drawn once, so the event, the save and the info agree. A mock run draws as well, so for a
    // range of 1 to 5 it may show 2 where the real run later gives 4.
    const int amount = data.Amount.GetValue();
    if (!mockProcess) {
        // Goes out before the copies are added, so a listener that runs at once still finds the
        // old number of them.
        _eventBus->Publish(MissionEvents::CollectCardMissionEvent{data.GetId(), amount});
        _gearSave->AddGearCopies(data.GetId(), amount);
    }
    return std::make_shared<GearRewardInfo>(data.Gear, amount);
}

// Does not ask whether the costume is owned already; swapping such a reward is the work of
// `FallbackRewardService`. The info is the same for a mock run and a real one.
RewardInfoPtr RewardProcessor::ProcessCostumeReward(const CostumeRewardData& data, bool mockProcess) {
    if (!mockProcess)
        _customizationService->AddCostume(data.GetId());
    return std::make_shared<CostumeRewardInfo>(data.Costume);
}

RewardInfoPtr RewardProcessor::ProcessCostumeFragmentReward(const CostumeFragmentRewardData& data, bool mockProcess) {
    if (!mockProcess) {
        // Added before the completion is tried, which has to see the new total: with 8 of 10 held,
        // a reward of 2 makes it 10 first.
        _customizationService->AddCostumeFragment(data.GetId(), data.Amount);
        _customizationService->CompleteCostume(*data.Costume);
    }
    return std::make_shared<CostumeFragmentRewardInfo>(data.Costume, data.Amount);
}

// Like the whole costume, a trail is granted by id, but the info carries the data object itself.
RewardInfoPtr RewardProcessor::ProcessTrailReward(const TrailRewardData& data, bool mockProcess) {
    if (!mockProcess)
        _customizationService->AddTrail(data.GetId());
    return std::make_shared<TrailRewardInfo>(data.Trail);
}

// A mock run only skips the service call, so it can be used to preview the reward without changing
// what the player owns.
RewardInfoPtr RewardProcessor::ProcessSmashFXReward(const SmashFXRewardData& data, bool mockProcess) {
    if (!mockProcess)
        _customizationService->AddSmashFX(data.GetId());
    return std::make_shared<SmashFXRewardInfo>(data.SmashFX);
}

} // namespace Rewards
