#pragma once

#include "combat/gear/screens/GearEntryController.h"
#include "core/toolbox/pools/GenericPool.h"

namespace Combat {

/// One slot's part of the gear menu: a heading with how many of its items the player owns, and a grid of cards. The
/// cards are made from the template and kept, so that each keeps showing the same item between openings.
class GearMenuSection : public Component {
public:
    /// Shown, under the grid.
    Ref<GearEntryController> TakeCard();
    /// Every card goes back, last first.
    void ReturnAll();
    /// Makes cards ahead of the first opening, so that it only has to set them up.
    void Preload(int count) { _entryPool.Preload(count); }
    void SetUnlockCount(int owned, int total);

    RectTransform& GetGridRoot() const { return *_gridRoot; }
    /// In the order they were taken.
    const std::vector<Ref<GearEntryController>>& GetCardsOut() const { return _entryPool.GetUnpooled(); }

private:
    Prefab<GearEntryController> _entryTemplate;
    Ref<RectTransform> _gridRoot;
    Ref<Label> _unlockCountText;

    Kto::Toolbox::GenericPool<Ref<GearEntryController>> _entryPool{
        [this] { return _entryTemplate.Instantiate(&_gridRoot->GetNode()); },
        {},
        [](const Ref<GearEntryController>& card) { card->GetNode().SetActive(false); },
        [](const Ref<GearEntryController>& card) { card->GetNode().SetActive(true); }};

    DESCRIBE(GearMenuSection, (Component), _entryTemplate, _gridRoot, _unlockCountText)
};

} // namespace Combat
