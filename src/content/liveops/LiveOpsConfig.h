#pragma once

#include "content/liveops/EventConfig.h"
#include "framework/configs/HalyxConfigWrapper.h"

namespace Content::LiveOps {

struct LiveOpsConfigData {
    /// How many days before its start an event is handed over as early.
    std::int32_t earlyEventTimeGapDays = 3;
    /// The calendars whose events run, in this order.
    std::vector<std::string> calendarIds;
    /// Searched in this order. Only the authored list counts: the backend cannot name code.
    std::vector<const EventConfig*> eventConfigs;

    DESCRIBE(LiveOpsConfigData, (), earlyEventTimeGapDays, calendarIds, eventConfigs)
};

class LiveOpsConfig : public VornGames::Framework::Configs::HalyxConfigWrapper<LiveOpsConfigData> {
public:
    LiveOpsConfig() : HalyxConfigWrapper("LiveOps Configs", "LiveOpsConfigData") {}
};

} // namespace Content::LiveOps
