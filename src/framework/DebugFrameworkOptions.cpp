/*
 * Fills the debug console with four pages: the Halyx account and saved data, push registration,
 * restart, and support mail. OnMade adds them all, and the actions run later, when they are
 * chosen, through the gateway or the engine's systems.
 */
#include "framework/DebugFrameworkOptions.h"

#include "backend/session/ISessionProvider.h"
#include "engine/debug/DebugConsole.h"
#include "engine/platform/device/Clipboard.h"
#include "engine/platform/storage/Preferences.h"
#include "framework/push/IPushNotificationProvider.h"
#include "framework/support/ISupportProvider.h"
#include "framework/utilities/PlayerPrefsUtils.h"

namespace VornGames::Framework {

void DebugFrameworkOptions::OnMade() {
    AddHalyxPage();
    AddPushPage();

    // A page gets its actions first and is then moved into the console, so an action added after
    // the move would be lost.
    DebugPage framework{"Framework"};
    framework.AddAction("Restart", [this] { _gateway->Restart(); });
    System<DebugConsole>().Add(this, std::move(framework));

    DebugPage support{"Support"};
    support.AddAction("OpenSupportEmail", [this] { _gateway->Services.Support->OpenSupportEmail(); });
    System<DebugConsole>().Add(this, std::move(support));
}

void DebugFrameworkOptions::AddHalyxPage() {
    DebugPage page{"Halyx"};
    page.AddAction("GetHalyxAccountId", [this] {
        const std::string id = _gateway->Services.Session->GetHalyxAccountId();
        System<Clipboard>().SetText(id);
        Log::Info("Halyx account id copied to clipboard successfully!");
        Log::Info("{}", id);
    });
    page.AddAction("ClearSaveAllData", [] {
        // This wipes the first open time and the marks of sent reach-day events too, as
        // DayIndexTracker keeps both in the preferences.
        System<Preferences>().DeleteAll();
        System<Preferences>().Flush();
        Log::Info("The preferences were cleared");
    });
    page.AddAction("ClearSaveGameData", [] {
        Common::PlayerPrefsUtils::ClearPlayerPrefsExceptProtected();
        Log::Info("The preferences were cleared");
    });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugFrameworkOptions::AddPushPage() {
    // The actions outlive this method, so they capture the provider by value; a reference to this
    // local would dangle.
    const Ref<Push::IPushNotificationProvider> push = _gateway->Services.PushNotification;
    DebugPage page{"Push Notification"};
    page.AddAction("RefreshDeviceRegister", [push] { push->RefreshRegistration(); });
    page.AddAction("RegisterDevice", [push] { push->RegisterDevice({}, {}); });
    page.AddAction("UnregisterDevice", [push] { push->UnregisterDevice({}, {}); });
    System<DebugConsole>().Add(this, std::move(page));
}

} // namespace VornGames::Framework
