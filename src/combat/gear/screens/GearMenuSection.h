#pragma once

#include "combat/gear/screens/GearEntryController.h"

namespace Combat {

/// One slot's part of the gear menu: a heading with how many of its items the player owns, and a grid of cards. The
/// cards are made from the template and kept, so that each keeps showing the same item between openings.
class GearMenuSection : public Component {
public:
    /// Shown, under the grid.
    Ref<GearEntryController> TakeCard();
    /// Every card goes back, last first.
    void ReturnAll();
    void SetUnlockCount(int owned, int total);

    RectTransform& GetGridRoot() const { return *_gridRoot; }
    std::span<const Ref<GearEntryController>> GetCardsOut() const { return _out; }

private:
    Prefab<GearEntryController> _entryTemplate;
    Ref<RectTransform> _gridRoot;
    Ref<Label> _unlockCountText;

    std::vector<Ref<GearEntryController>> _out;
    std::vector<Ref<GearEntryController>> _idle;

    DESCRIBE(GearMenuSection, (Component), _entryTemplate, _gridRoot, _unlockCountText)
};

} // namespace Combat
