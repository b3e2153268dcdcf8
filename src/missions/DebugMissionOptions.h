#pragma once

#include "missions/MissionEnums.h"

namespace Missions {

/// The debug console's page of the running season's missions: a line for each list that says where each mission
/// stands, which can also be set to hand out chosen missions, and the missions that play has moved. What a journey
/// checks after a match.
///
///     debug "Missions/Daily" "win_matches:Easy deal_damage:Hard"
///     expect-debug "Missions/Daily Moved" "win_matches deal_damage"
class DebugMissionOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

    /// "win_matches Easy 1/2 InProgress, ..."; "none" without a season or a mission.
    static std::string Describe(MissionType type);
    /// The ids of the missions that have counted something, in list order; "none" when nothing has.
    static std::string DescribeMoved(MissionType type);

private:
    /// Puts "id:Difficulty" entries, separated by spaces, in place of the list's set.
    static void HandOut(MissionType type, const std::string& entries);
};

} // namespace Missions
