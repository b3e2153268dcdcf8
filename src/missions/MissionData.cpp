/*
 * Answers what a definition asks and pays at a difficulty, and checks the lists behind those
 * answers when the row is read.
 */
#include "missions/MissionData.h"

namespace Missions {
namespace {

/// The value for the difficulty, or the last one for a harder difficulty than the list reaches.
template <class T>
T AtDifficulty(const std::vector<T>& values, Difficulty difficulty) {
    if (values.empty())
        return T{};
    // Extreme is 3, so a list of {10, 20} gives min(3, 1) = 1 and the value 20. A negative
    // difficulty becomes 0 first; cast as it is, it would wrap to a huge index and pick the last
    // value.
    const auto index = static_cast<std::size_t>(std::max(0, static_cast<int>(difficulty)));
    return values[std::min(index, values.size() - 1)];
}

} // namespace

float MissionData::TargetValue(Difficulty difficulty) const {
    return AtDifficulty(targetValuesByDifficulty, difficulty);
}

int MissionData::Reward(Difficulty difficulty) const {
    return AtDifficulty(rewardsByDifficulty, difficulty);
}

void MissionData::OnRead(const Reader& reader) {
    if (!missionBase)
        reader.Fail("a mission needs its missionBase, the kind of mission that it is");
    if (targetValuesByDifficulty.empty() || rewardsByDifficulty.empty())
        reader.Fail("a mission needs a target and a reward for at least one difficulty");
    // Zero passes: a target of nothing is allowed and completes the mission at once.
    if (std::ranges::any_of(targetValuesByDifficulty, [](float target) { return target < 0; }))
        reader.Fail("a mission's target may not be negative");
    if (std::ranges::any_of(rewardsByDifficulty, [](int reward) { return reward < 0; }))
        reader.Fail("a mission's reward may not be negative");
}

} // namespace Missions
