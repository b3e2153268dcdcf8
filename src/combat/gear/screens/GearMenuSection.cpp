#include "combat/gear/screens/GearMenuSection.h"

namespace Combat {

Ref<GearEntryController> GearMenuSection::TakeCard() {
    return _entryPool.Get();
}

void GearMenuSection::ReturnAll() {
    _entryPool.RetreiveAllUnpooled(true);
}

void GearMenuSection::SetUnlockCount(int owned, int total) {
    _unlockCountText->SetText(fmt::format("{}/{}", owned, total));
}

} // namespace Combat
