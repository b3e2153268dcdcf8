#pragma once

#include "app/analytics/AnalyticService.h"
#include "app/features/FeatureData.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"

namespace App {

/// Celebrates a newly unlocked feature: "screens/FeatureUnlocked".
class FeatureUnlockedScreen : public InjectedUIScreenWith<const FeatureData*> {
    void OnCreated() override { _backButton->OnClick.Subscribe(this, &FeatureUnlockedScreen::Close); }
    void OnOpened() override;

    Inject<App::AnalyticService> _analyticService{this};
    Ref<Image> _featureIcon;
    Ref<Label> _unlockText;
    Ref<Button> _backButton;

    DESCRIBE(FeatureUnlockedScreen, (UIScreen), _featureIcon, _unlockText, _backButton)
};

} // namespace App
