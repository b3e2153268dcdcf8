#include "menu/landing/MainMenuScreen.h"

#include "app/configs/ApplicationConfigs.h"
#include "app/feedback/ToastFeedback.h"
#include "backend/session/ISessionProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Main {

void MainMenuScreen::OnCreated() {
    playButton->OnClick.Subscribe(this, &MainMenuScreen::Play);
}

void MainMenuScreen::OnOpened() {
    Refresh();
}

void MainMenuScreen::Play() {
    if (_applicationConfigs->GetData().checkInternetConnection &&
        !_gateway->Services.Session->HasInternetReachability()) {
        _toastFeedback->Show("Connection failed!");
        return;
    }
    OnPlay.Raise();
}

void MainMenuScreen::Refresh() {}

void MainMenuScreen::TryStartEquipGearTutorial() {}

} // namespace Main
