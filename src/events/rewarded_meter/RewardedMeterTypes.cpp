/*
 * Registers the meter's event config under its kind name, and its screen, item, button and menu
 * controller as components, so the type registry knows them.
 */
#include "events/rewarded_meter/RewardedMeterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "events/rewarded_meter/RewardedMeterEventConfig.h"
#include "events/rewarded_meter/screens/RewardedMeterButton.h"
#include "events/rewarded_meter/screens/RewardedMeterItem.h"
#include "events/rewarded_meter/screens/RewardedMeterMenuController.h"
#include "events/rewarded_meter/screens/RewardedMeterScreen.h"

namespace Events {

void RegisterRewardedMeterTypes(TypeRegistry& types) {
    // Registered under the base kind EventConfig; the string is the name that data must use for
    // it.
    types.AddKind<Content::LiveOps::EventConfig, RewardedMeterEventConfig>("RewardedMeterEventConfig");
    types.AddComponents<UI::RewardedMeterScreen, UI::RewardedMeterItem, UI::RewardedMeterButton,
                        UI::RewardedMeterMenuController>();
}

} // namespace Events
