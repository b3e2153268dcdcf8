#include "menu/landing/MainMenuScreen.h"

#include "app/configs/ApplicationConfigs.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/session/ISessionProvider.h"
#include "content/analytics/AnalyticService.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "menu/landing/RewardPathButtonController.h"
#include "progression/road/screens/RewardPathScreen.h"
#include "rewards/customization/previews/BackgroundControllerMainMenu.h"
#include "rewards/customization/previews/BackgroundRotateController.h"

namespace Main {

void MainMenuScreen::Awake() {
    UIScreen::Awake();
    _chestSlots = InjectionContainer::GetInjector().Instantiate<ChestSlotActions>();
    _backgroundRotate = GetNode().GetComponent<BackgroundRotateController>();
}

void MainMenuScreen::OnCreated() {
    playButton->OnClick.Subscribe(this, &MainMenuScreen::Play);
    rewardPathButton->OnClick.Subscribe(
        this, [this] { _uiFrame->Open<Progression::RewardPathScreen>({.AutoOpened = false}); });
}

void MainMenuScreen::OnOpened() {
    StartRoutine(ShowPreviewWhenThere());
    Refresh();
}

void MainMenuScreen::OnClosed() {
    if (!_backgroundController)
        return;
    _backgroundController->SetStatus(false);
    if (_backgroundRotate)
        _backgroundRotate->Disable();
}

Routine MainMenuScreen::ShowPreviewWhenThere() {
    co_await Wait::Until([this] { return bool{_backgroundController}; });
    _backgroundController->SetStatus(true, rawImage);
    if (_backgroundRotate)
        _backgroundRotate->Enable(*_backgroundController);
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
