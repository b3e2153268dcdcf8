#include "menu/tips/TipsButton.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "menu/tips/TipsScreen.h"

namespace Main {

void TipsButton::Awake() {
    // It may stand on any screen, injected or not.
    button->OnClick.Subscribe(this, &TipsButton::OnClick);
}

void TipsButton::OnClick() {
    _uiFrame->Open<TipsScreen>();
}

} // namespace Main
