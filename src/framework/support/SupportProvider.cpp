/*
 * Composes the support mail from the session, the settings and the device, and hands it to the
 * system's opener.
 */
#include "framework/support/SupportProvider.h"

#include "engine/platform/device/DeviceInfo.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/runtime/Application.h"

namespace VornGames::Framework::Support {

void SupportProvider::OpenSupportEmail() {
    // The details are gathered anew on each call, so the mail carries the account id of that
    // moment.
    const std::string body = fmt::format(
        "Halyx Account ID: {} \nApplication: {} \nApplication Version: {} \nPlatform: {} \n\nYOUR MESSAGE HERE!",
        _sessionProvider->GetHalyxAccountId(), _settings->ApplicationIdentifier, Application::Get().Version,
        System<DeviceInfo>().osName);
    System<UrlOpener>().OpenMail(_configs->GetData().supportMail, "Support Request", body);
}

} // namespace VornGames::Framework::Support
