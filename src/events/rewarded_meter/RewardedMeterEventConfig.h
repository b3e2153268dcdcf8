#pragma once

#include "content/liveops/LiveEventConfig.h"
#include "core/Prelude.h"

namespace Events {

class RewardedMeterService;

/// The meter's side of its live events: a running event hands its milestones to `RewardedMeterService`, a later one
/// replacing an earlier one; an ended one has nothing left to finish. The first event of a run that has a milestone to
/// give makes the service.
class RewardedMeterEventConfig : public Content::LiveOps::LiveEventConfig {
public:
    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    DESCRIBE(RewardedMeterEventConfig, (LiveEventConfig))

private:
    /// Throws `DataError` for a running event whose configuration does not read; the meter keeps what it had. One of
    /// no milestone that can be given stays off.
    void Take(const Content::LiveOps::EventData& calendarEvent,
              Content::LiveOps::ActivationType activation) const override;

    /// Made with the first event of a run that has something to give.
    mutable Inject<RewardedMeterService> _service{this, WhileBound};
};

} // namespace Events
