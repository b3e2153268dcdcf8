#include "events/rewarded_meter/screens/RewardedMeterMenuController.h"

#include "events/rewarded_meter/RewardedMeterService.h"
#include "events/rewarded_meter/screens/RewardedMeterButton.h"

namespace Events::UI {

void RewardedMeterMenuController::Awake() {
    Answer(Ref<IRewardedMeterScreens>{Ref<RewardedMeterMenuController>{this}});
    if (_service)
        ShowEventButton();
}

void RewardedMeterMenuController::ShowEventButton() {
    // One meter runs at a time: the button follows whichever is running, and hides itself once it ends.
    MakeButton(buttonTemplate, "");
}

} // namespace Events::UI
