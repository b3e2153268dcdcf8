#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "combat/abilities/AbilityData.h"
#include "engine/ui/Ui.h"

namespace Combat {

/// Celebrates a newly unlocked ability.
class AbilityUnlockedScreen final : public InjectedUIScreenWith<const AbilityData*> {
private:
    void OnCreated() override;
    void OnOpened() override;

    Ref<Image> _abilityIcon;
    Ref<Label> _unlockText;
    Ref<Label> _descriptionText;
    Ref<Button> _backButton;

    DESCRIBE(AbilityUnlockedScreen, (UIScreen), _abilityIcon, _unlockText, _descriptionText, _backButton)
};

} // namespace Combat
