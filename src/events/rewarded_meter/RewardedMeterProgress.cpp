/*
 * Pure arithmetic for drawing the meter: the next target, the bar's fill, item positions and the
 * time text. It relies on milestones sorted by the ads they need.
 */
#include "events/rewarded_meter/RewardedMeterProgress.h"

namespace Events {

RewardedMeterProgress RewardedMeterProgress::Of(const std::vector<Milestone>& milestones, int watched) {
    for (const Milestone& milestone : milestones) {
        if (milestone.rewardedCount > watched)
            return {watched, milestone.rewardedCount, false};
    }
    return {watched, milestones.empty() ? 0 : milestones.back().rewardedCount, true};
}

// With needs 1, 3, 5, 8 and 4 watched, two are passed, between is (4 - 3) / (5 - 3) = 0.5, and the
// fill is (1 + 0.5) / 3 = 0.5.
float RewardedMeterProgress::GetFill(const std::vector<Milestone>& milestones, int watched) {
    const std::size_t count = milestones.size();
    std::size_t next = 0;
    int passed = 0;
    while (next < count && watched >= milestones[next].rewardedCount)
        passed = milestones[next++].rewardedCount;
    if (next == 0)
        return 0;
    // Also catches a single reached milestone, for which the gaps below would be zero.
    if (next == count)
        return 1;
    const float gaps = static_cast<float>(count - 1);
    const float between =
        static_cast<float>(watched - passed) / static_cast<float>(milestones[next].rewardedCount - passed);
    return (static_cast<float>(next - 1) + between) / gaps;
}

float RewardedMeterProgress::GetItemPosition(float width, std::size_t count, std::size_t index) {
    if (count <= 1)
        return width;
    return width / static_cast<float>(count - 1) * static_cast<float>(index);
}

Kto::Toolbox::ShortText GetRemainingTimeString(std::int64_t seconds) {
    // An end already past reads as zero, not as negative parts.
    seconds = std::max<std::int64_t>(seconds, 0);
    return Kto::Toolbox::ShortText::Format("{:02}h {:02}m {:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace Events
