#pragma once

#include "missions/MissionEnums.h"

namespace Events::SeasonPass {

/// The debug console's page for the season pass: draw a type's missions anew, complete them, or set the running
/// season's points. The pass screen, when it is open, closes for a new draw and opens again once it is in.
class DebugSeasonPassOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

private:
    static Task<> RefreshMissions(Missions::MissionType type);
    static void CompleteMissions(Missions::MissionType type);
};

} // namespace Events::SeasonPass
