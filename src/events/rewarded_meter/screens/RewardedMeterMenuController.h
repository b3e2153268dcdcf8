#pragma once

#include "app/Prelude.h"
#include "content/liveops/screens/LiveEventButtonHost.h"
#include "events/rewarded_meter/IRewardedMeterScreens.h"

namespace Events {
class RewardedMeterService;
}

namespace Events::UI {

class RewardedMeterButton;

/// The landing's place for the meter's button, under the lucky spin's, and the meter's way to it while the landing is
/// there. The button comes with the landing when the meter has an event already, and as soon as one comes otherwise.
class RewardedMeterMenuController : public Content::LiveOps::LiveEventButtonHost, public IRewardedMeterScreens {
public:
    void Awake() override;

    void ShowEventButton() override;

private:
    /// Made with the run's first meter event.
    Inject<RewardedMeterService> _service{this, WhileBound};

    Prefab<RewardedMeterButton> buttonTemplate;

    DESCRIBE(RewardedMeterMenuController, (LiveEventButtonHost), buttonTemplate)
};

} // namespace Events::UI
