#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "world/modes/ModeData.h"

namespace App {
class AnalyticService;
}

namespace Main {

/// Announces a mode that the trophy road has just unlocked.
class ModeUnlockedScreen final : public InjectedUIScreenWith<const Game::ModeData*> {
    void OnCreated() override { backButton->OnClick.Subscribe(this, &ModeUnlockedScreen::Close); }
    void OnOpened() override;

    Inject<App::AnalyticService> _analyticService{this};

    Ref<Image> icon;
    Ref<Label> unlockText;
    Ref<Button> backButton;

    DESCRIBE(ModeUnlockedScreen, (InjectedUIScreen), icon, unlockText, backButton)
};

} // namespace Main
