#pragma once

#include "core/toolbox/values/ShortText.h"
#include "events/rewarded_meter/RewardedMeterEvent.h"

namespace Events {

/// Where the meter stands for a count of watched ads, against milestones in order.
struct RewardedMeterProgress {
    int watched = 0;
    /// The ads of the next milestone, or of the last once all are reached.
    int needed = 0;
    /// Every milestone is reached.
    bool done = false;

    bool operator==(const RewardedMeterProgress&) const = default;

    static RewardedMeterProgress Of(const std::vector<Milestone>& milestones, int watched);
    /// From 0 to 1, the items standing evenly along the bar: the fill ends between the last milestone passed and the
    /// next in proportion to the ads watched since.
    static float GetFill(const std::vector<Milestone>& milestones, int watched);
    /// An item's distance from the bar's start: evenly from 0 to the width; a single one stands at the end.
    static float GetItemPosition(float width, std::size_t count, std::size_t index);
};

/// "01h 02m 05s"; the hours take as many digits as they need.
Kto::Toolbox::ShortText GetRemainingTimeString(std::int64_t seconds);

} // namespace Events
