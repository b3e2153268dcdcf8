#include "app/settings/SupportController.h"

#include "backend/session/ISessionProvider.h"
#include "engine/platform/device/UrlOpener.h"

namespace Kto::Settings {

void SupportController::Start() {
    const auto session = _gateway->Services.Session;
    const std::string accountId = session ? session->GetHalyxAccountId() : "";
    _userIdText->SetText(fmt::format(fmt::runtime(_userIdText->GetText()), accountId));
    // A player who has never reached the backend has no id to tell support.
    _userIdText->GetNode().SetActive(!accountId.empty());
    _supportButton->OnClick.Subscribe(this, [this] { System<UrlOpener>().OpenMail(_email); });
}

} // namespace Kto::Settings
