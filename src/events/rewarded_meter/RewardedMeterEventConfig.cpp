/*
 * Hands calendar events of the meter's kind to its service, and checks such an event's written
 * content against limits. A running event is parsed first, then tested for having a milestone to
 * give, and only then passed on. An expired one only has its snapshot erased. The content check
 * works from its arguments alone and touches neither the parser nor the service.
 */
#include "events/rewarded_meter/RewardedMeterEventConfig.h"

#include "combat/gear/GearData.h"
#include "content/liveops/EventContentCheck.h"
#include "content/liveops/LiveEventRules.h"
#include "events/rewarded_meter/RewardedMeterService.h"
#include "rewards/chests/ChestData.h"

namespace Events {

using Content::LiveOps::ActivationType;

void RewardedMeterEventConfig::Take(const Content::LiveOps::EventData& calendarEvent, ActivationType activation) const {
    // The count and the claims are keyed by the event's id, which no later event shares.
    if (activation == ActivationType::Expired)
        return EraseSnapshot(calendarEvent);
    // Parsing comes before the service is touched, so a throw here leaves the event it holds in
    // place.
    RewardedMeterEvent meter = RewardedMeterEvent::Parse(calendarEvent, Assets::Get<Combat::GearDatabase>(),
                                                         Assets::Get<Rewards::ChestDatabase>());
    // Empty when the list was empty or when parsing left out every entry.
    if (meter.Rewards.empty())
        return StayOff("rewarded meter", calendarEvent, "it has no milestone to give");
    GetOrMakeService<RewardedMeterService>(_service)->SetRewardedMeterEventConfig(std::move(meter));
}

void RewardedMeterEventConfig::CheckContent(const Content::LiveOps::EventContentCheck& check,
                                            const Json& content) const {
    using Content::LiveOps::LiveEventLimits;
    using enum Content::LiveOps::EventContentCheck::Presence;
    // A shipped meter has five milestones and needs eight ads at most.
    constexpr std::size_t MaxMilestones = 20;
    constexpr std::int64_t MaxAds = 100;
    const Json::array_t* rewards = check.List(content, "", "rewards", MaxMilestones);
    // Stops here unless every entry is an object, since the loop below reads named fields from
    // each.
    if (!rewards || !check.AllObjects(*rewards, "rewards"))
        return;
    for (std::size_t place = 0; place < rewards->size(); ++place) {
        const Json& reward = (*rewards)[place];
        const std::string path = check.Join("rewards", place);
        check.Text(reward, path, "rewardType", LiveEventLimits::MaxIdLength, Required);
        // Not required, because a currency named by its own kind, such as "Gold", carries no id.
        check.Text(reward, path, "id", LiveEventLimits::MaxIdLength);
        check.Integer(reward, path, "amount", 0, LiveEventLimits::MaxAmount, Required);
        check.Integer(reward, path, "rewardedCount", 0, MaxAds, Required);
    }
}

} // namespace Events
