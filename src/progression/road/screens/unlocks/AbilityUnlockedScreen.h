#pragma once

#include "app/unlocks/UnlockedScreen.h"
#include "combat/abilities/AbilityData.h"

namespace Combat {

/// Celebrates a newly unlocked ability, and says what it does.
class AbilityUnlockedScreen final : public UnlockedScreenWith<const AbilityData*> {
private:
    void OnOpened() override;

    Ref<Label> _descriptionText;

    DESCRIBE(AbilityUnlockedScreen, (UnlockedScreen), _descriptionText)
};

} // namespace Combat
