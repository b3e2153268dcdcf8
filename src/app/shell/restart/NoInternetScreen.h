#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// Blocks the game until the connection is back, and then restarts it.
class NoInternetScreen : public UIScreen {
public:
    void RetryConnection();

private:
    void OnCreated() override { _retryButton->OnClick.Subscribe(this, &NoInternetScreen::RetryConnection); }

    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Ref<Button> _retryButton;
    Ref<CanvasGroup> _toast;

    DESCRIBE(NoInternetScreen, (UIScreen), _retryButton, _toast)
};

} // namespace App
