#pragma once

#include "app/Prelude.h"

namespace Missions {

/// The screen that hosts the mission lists, as the lists and their rows see it. The season pass's screen, which sits
/// above the missions, answers it and hands itself to each list it shows with `MissionContainer::SetScreen`, at any
/// time after the list is made (again at each opening changes nothing); a list passes it on to its rows. The lists
/// are the templates "screens/missions/DailyMissions", "WeeklyMissions" and "SeasonMissions", and the tab's badge
/// "screens/missions/MissionTabBadge".
class IMissionScreen {
public:
    virtual ~IMissionScreen() = default;

    /// Every mission row redraws: equipping an item changes what the other rows require.
    Event<> OnRefreshedAllMissionVisuals;

    /// Flies `amount` pass points from `from` (a claimed row's button) to the screen's point counter, which counts up
    /// when they arrive.
    virtual void CreateCurrencyFlow(const Node& from, int amount) = 0;
    /// Raises `OnRefreshedAllMissionVisuals`.
    virtual void RefreshAllMissionVisuals() = 0;
};

} // namespace Missions
