#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Kto::Settings {

/// Shows the player's account id, and starts a mail to support.
class SupportController : public Component {
public:
    void Start() override;

private:
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    /// Authored with {0} where the id goes.
    Ref<Label> _userIdText;
    Ref<Button> _supportButton;
    std::string _email;

    DESCRIBE(SupportController, (Component), _userIdText, _supportButton, _email)
};

} // namespace Kto::Settings
