/*
 * Turns the slot of a finished spin into a granted reward and reports it. Claim grants first, then
 * counts the batch down, tracks the claim and publishes its two events. Grant converts the slot to
 * reward data and returns an empty list when there is none to process.
 */
#include "shop/packs/LuckySpinClaim.h"

#include "app/analytics/AnalyticService.h"
#include "app/events/IEventBus.h"
#include "app/events/MissionEvents.h"
#include "rewards/customization/EnumExtensions.h"
#include "rewards/granting/RewardProcessor.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/lucky_spin/LuckySpinEvents.h"

namespace LuckySpinSystem {

namespace {

constexpr const char* Placement = "lucky_spin_";

} // namespace

RewardInfoPtr LuckySpinClaim::Claim(const LuckySpinSlot& slot, const LuckySpinPack& pack,
                                    const std::string& purchaseType) {
    const RewardInfos granted = Grant(slot, fmt::format("{}{}_{}", Placement, pack.id, purchaseType));
    // An empty grant is logged but does not stop the claim: the spin still counts down and both
    // events still go out, the first with a null reward.
    if (granted.empty())
        Log::Error("[LuckySpin] The {} '{}' of '{}' gave nothing", EnumName(slot.type), slot.item.id, pack.id);

    LuckySpinBatch{*_savableDataFactory}.CountDown();
    _analyticService->TrackCustom(AnalyticsEvent, {{"category", pack.id},
                                                   {"reward_id", Placement + slot.item.id},
                                                   {"reward_amount", slot.GetAmount()},
                                                   {"entered_type", purchaseType}});
    // Only the first reward is returned and published, so listeners and the caller see the same
    // one.
    RewardInfoPtr info = granted.empty() ? nullptr : granted.front();
    _eventBus->Publish(Events::LuckySpinOpenedEvent{info});
    _eventBus->Publish(MissionEvents::LuckySpinSpinned{});
    return info;
}

// Must run before Claim, which needs this object to convert the slot.
void LuckySpinClaim::OnReady() {
    _grant = _instantiator->Make<Shop::RewardGrant>();
}

RewardInfos LuckySpinClaim::Grant(const LuckySpinSlot& slot, const std::string& placement) {
    const RewardDataPtr data =
        _grant->ToRewardData({.rewardType = CustomizationSystem::EnumExtensions::ToRewardType(slot.type),
                              .id = slot.item.id,
                              .amount = slot.GetAmount()});
    return data ? _rewardProcessor->ProcessRewardData(data, placement) : RewardInfos{};
}

} // namespace LuckySpinSystem
