/*
 * Asks the session for reachability once per call, then either restarts through the gateway or
 * plays the toast and leaves the screen up.
 */
#include "app/shell/restart/NoInternetScreen.h"

#include "app/feedback/FloatingMessage.h"
#include "backend/session/ISessionProvider.h"

namespace App {

void NoInternetScreen::RetryConnection() {
    constexpr float Rise = 100;
    if (_gateway->Services.Session->HasInternetReachability())
        _gateway->Restart();
    else
        PlayFloatingMessage(_toast, Rise);
}

} // namespace App
