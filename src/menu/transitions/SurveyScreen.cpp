/*
 * Wires the buttons: one opens SurveyScreen, whose submit button passes the configured url to the
 * system's opener and leaves the screen open until it is closed.
 */
#include "menu/transitions/SurveyScreen.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "engine/platform/device/UrlOpener.h"

namespace Main {

void SurveyScreen::OnCreated() {
    submitButton->OnClick.Subscribe(this, [this] { System<UrlOpener>().Open(url); });
    closeButton->OnClick.Subscribe(this, &SurveyScreen::Close);
}

void SurveyButtonController::Awake() {
    button->OnClick.Subscribe(this, [this] { _uiFrame->Open<SurveyScreen>(); });
}

} // namespace Main
