/*
 * Looks gear up by its id and opens its unlock screen with a newly built reward as the parameter.
 */
#include "progression/road/screens/unlocks/GearReveal.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "combat/gear/GearData.h"
#include "progression/road/screens/unlocks/GearUnlockedScreen.h"

namespace Progression {

Ref<UIScreen> GearReveal::Open(std::string_view gearId, int amount) {
    const Combat::GearData* gear = _gearDatabase->FindGear(gearId);
    // An unknown id opens nothing, so the caller must expect null.
    if (!gear) {
        Log::Warning("[Gear] No gear '{}' to show", gearId);
        return nullptr;
    }
    return _uiFrame->Open<Combat::GearUnlockedScreen>(
        std::make_shared<Rewards::GearRewardData>(*Rewards::GearRewardData::Dynamic(gear, amount)));
}

} // namespace Progression
