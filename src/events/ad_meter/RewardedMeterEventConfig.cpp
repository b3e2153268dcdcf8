/*
 * Acts on a live event according to its activation: an early one is left alone, an expired one has
 * its stored snapshot erased, and an ongoing one is parsed into milestones for the meter's
 * service. Both services are looked up at the time of the call, and without them the step is
 * skipped.
 */
#include "events/ad_meter/RewardedMeterEventConfig.h"

#include "combat/gear/GearData.h"
#include "content/liveops/ILiveOpsService.h"
#include "events/ad_meter/RewardedMeterService.h"
#include "rewards/chests/ChestData.h"

namespace Events {

using Content::LiveOps::ActivationType;

void RewardedMeterEventConfig::Initialize(const Content::LiveOps::EventData& calendarEvent,
                                          ActivationType activation) const {
    const Injector& injector = InjectionContainer::GetInjector();
    switch (activation) {
    case ActivationType::Early: return;
    case ActivationType::Expired:
        // The count and the claims are keyed by the event's id, which no later event shares.
        if (const auto liveOps = injector.Get<Content::LiveOps::ILiveOpsService>())
            liveOps->EraseEventSnapshot(calendarEvent);
        return;
    case ActivationType::Ongoing:
        // Parsing comes before the service is touched, so a DataError leaves its present event in
        // place.
        RewardedMeterEvent meter = RewardedMeterEvent::Parse(calendarEvent, Assets::Get<Combat::GearDatabase>(),
                                                             Assets::Get<Rewards::ChestDatabase>());
        // Returning here also keeps an event without milestones from replacing the one that the
        // service holds.
        if (meter.Rewards.empty()) {
            Log::Warning("[RewardedMeter] The event {} has no milestone to give: it stays off", calendarEvent.id);
            return;
        }
        if (const Ref<RewardedMeterService> service = injector.Get<RewardedMeterService>())
            service->SetRewardedMeterEventConfig(std::move(meter));
        return;
    }
}

} // namespace Events
