#include "combat/gear/screens/GearMenuSection.h"

namespace Combat {

Ref<GearEntryController> GearMenuSection::TakeCard() {
    const Ref<GearEntryController> card = _entryPool.Get();
    // The grid lays its cards out in the order they are taken, whichever came out of the pool.
    card->GetNode().SetSiblingIndex(static_cast<int>(_entryPool.GetUnpooled().size()) - 1);
    return card;
}

void GearMenuSection::ReturnAll() {
    _entryPool.RetreiveAllUnpooled(true);
}

void GearMenuSection::SetUnlockCount(int owned, int total) {
    _unlockCountText->SetText(fmt::format("{}/{}", owned, total));
}

} // namespace Combat
