/*
 * Declares a screen that takes a shared reward as its parameter and refills its widgets at each
 * opening.
 */
#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/rewards/RewardData.h"
#include "engine/ui/Ui.h"

namespace App {

/// Celebrates the first of a currency: "screens/CurrencyUnlocked".
class CurrencyUnlockedScreen : public UIScreenWith<std::shared_ptr<const CurrencyRewardData>> {
    // Subscribed at creation, because doing it in OnOpened would add another handler at each
    // opening of a kept screen.
    void OnCreated() override { _okButton->OnClick.Subscribe(this, &CurrencyUnlockedScreen::Close); }
    void OnOpened() override;

    Ref<Image> _currencyIcon;
    Ref<Label> _currencyLabel;
    Ref<Label> _currencyCount;
    Ref<Button> _okButton;

    DESCRIBE(CurrencyUnlockedScreen, (UIScreen), _currencyIcon, _currencyLabel, _currencyCount, _okButton)
};

} // namespace App
