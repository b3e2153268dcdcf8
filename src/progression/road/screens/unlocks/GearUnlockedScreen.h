#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "rewards/kinds/ItemRewards.h"

namespace Combat {

/// Announces gear that a reward has given: the item and how many copies.
class GearUnlockedScreen final : public UIScreenWith<std::shared_ptr<const Rewards::GearRewardData>> {
private:
    void OnCreated() override;
    void OnOpened() override;

    Ref<Image> _icon;
    Ref<Label> _nameText;
    Ref<Label> _countText;
    Ref<Button> _okButton;

    DESCRIBE(GearUnlockedScreen, (UIScreen), _icon, _nameText, _countText, _okButton)
};

} // namespace Combat
