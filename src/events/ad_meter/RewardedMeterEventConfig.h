#pragma once

#include "content/liveops/EventConfig.h"
#include "core/Prelude.h"

namespace Content::LiveOps {
class ILiveOpsService;
}

namespace Events {

class RewardedMeterService;

/// The meter's side of its live events: a running event hands its milestones to `RewardedMeterService`, a later one
/// replacing an earlier one; an ended one has nothing left to finish.
class RewardedMeterEventConfig : public Content::LiveOps::EventConfig {
public:
    /// Throws `DataError` for an ongoing event whose configuration does not read; the meter keeps what it had. One of
    /// no milestone that can be given stays off.
    void Initialize(const Content::LiveOps::EventData& calendarEvent,
                    Content::LiveOps::ActivationType activation) const override;
    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    DESCRIBE(RewardedMeterEventConfig, (EventConfig))

private:
    mutable Inject<RewardedMeterService> _service{this, WhileBound};
    mutable Inject<Content::LiveOps::ILiveOpsService> _liveOps{this, WhileBound};
};

} // namespace Events
