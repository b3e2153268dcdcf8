/*
 * Turns the slot that a wheel stopped at into a granted reward. Claim has MakeRewardData build the
 * reward, passes it to the processor, counts the saved batch down, and then reports to analytics
 * and the event bus. The caller gets the first reward granted, or null if there was none.
 */
#include "shop/lucky_spin/LuckySpinClaim.h"

#include "app/analytics/AnalyticService.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/events/IEventBus.h"
#include "app/events/MissionEvents.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/granting/RewardProcessor.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/lucky_spin/LuckySpinEvents.h"

namespace LuckySpinSystem {

namespace {

constexpr const char* Placement = "lucky_spin_";

} // namespace

RewardInfoPtr LuckySpinClaim::Claim(const LuckySpinSlot& slot, const LuckySpinPack& pack,
                                    const std::string& purchaseType) {
    // For a pack "basic" and the purchase type "debug" the placement is "lucky_spin_basic_debug".
    const RewardInfos granted = _rewardProcessor->ProcessRewardData(
        MakeRewardData(slot), fmt::format("{}{}_{}", Placement, pack.id, purchaseType));
    if (granted.empty())
        Log::Error("[LuckySpin] The {} '{}' of '{}' gave nothing", EnumName(slot.type), slot.item.id, pack.id);

    // Comes after the grant, so that a game cut off before it still has the spin in its batch. A
    // slot that gave nothing uses up its spin too.
    LuckySpinBatch{*_savableDataFactory}.CountDown();
    _analyticService->TrackCustom(AnalyticsEvent, {{"category", pack.id},
                                                   {"reward_id", Placement + slot.item.id},
                                                   {"reward_amount", slot.GetAmount()},
                                                   {"entered_type", purchaseType}});
    RewardInfoPtr info = granted.empty() ? nullptr : granted.front();
    // Listeners get the same pointer as the caller, so it is null for them as well when nothing
    // was granted.
    _eventBus->Publish(Events::LuckySpinOpenedEvent{info});
    _eventBus->Publish(MissionEvents::LuckySpinSpinned{});
    return info;
}

// Currencies and fragments carry the slot's amount, while costumes, trails and smash effects are
// granted by id alone.
RewardDataPtr LuckySpinClaim::MakeRewardData(const LuckySpinSlot& slot) const {
    using Type = LuckySpinRewardType;
    const std::string& id = slot.item.id;
    switch (slot.type) {
    case Type::Coin: return CurrencyRewardData::Dynamic(_currencyDatabase->Gold(), slot.GetAmount());
    case Type::Gem: return CurrencyRewardData::Dynamic(_currencyDatabase->Gem(), slot.GetAmount());
    case Type::Ticket: return CurrencyRewardData::Dynamic(_currencyDatabase->Ticket(), slot.GetAmount());
    case Type::CostumeFragment:
        return std::make_shared<Rewards::CostumeFragmentRewardData>(_customizationDatabase->GetCostume(id),
                                                                    slot.GetAmount());
    case Type::Costume: return std::make_shared<Rewards::CostumeRewardData>(_customizationDatabase->GetCostume(id));
    case Type::Trail: return std::make_shared<Rewards::TrailRewardData>(_customizationDatabase->GetTrail(id));
    case Type::SmashFX: return std::make_shared<Rewards::SmashFXRewardData>(_customizationDatabase->GetSmashFX(id));
    }
    // Reached only by a value outside the listed kinds. It throws before anything is granted, so
    // the batch keeps its spin.
    throw std::out_of_range{fmt::format("Unknown reward type {}", static_cast<int>(slot.type))};
}

} // namespace LuckySpinSystem
