#include "events/win_streak/screens/EventMenuController.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "events/win_streak/screens/EventButtonController.h"
#include "events/win_streak/screens/WinStreakPathExpiredScreen.h"
#include "events/win_streak/screens/WinStreakPathScreen.h"

namespace Events::WinStreakPath::UI {

void EventMenuController::Awake() {
    Answer(AsScreens());
}

Ref<IWinStreakPathScreens> EventMenuController::AsScreens() {
    return Ref<IWinStreakPathScreens>{Ref<EventMenuController>{this}};
}

Task<> EventMenuController::ShowPath(std::string eventId, bool showIntro) {
    // A second tap, or the rules asking while the player is on the path already, waits for the path that is open.
    if (_uiFrame->IsOpened<WinStreakPathScreen>()) {
        co_await _uiFrame->Get<WinStreakPathScreen>()->WaitForClose();
        co_return;
    }
    // Opened at once, as the path lays itself out when it opens.
    const Ref<WinStreakPathScreen> screen =
        _uiFrame->Open<WinStreakPathScreen>(ScreenParameters{.EventId = std::move(eventId), .ShowIntro = showIntro});
    co_await screen->WaitForClose();
}

Task<> EventMenuController::ShowExpired(std::string eventId) {
    // Opened at once: the pot's cards are laid out as it opens, which wants it on screen.
    const Ref<WinStreakPathExpiredScreen> screen =
        _uiFrame->Open<WinStreakPathExpiredScreen>({.EventId = std::move(eventId)});
    co_await screen->WaitForClose();
}

void EventMenuController::ShowEventButton(const std::string& eventId) {
    const Ref<EventButtonController> button = MakeButton(buttonTemplate, eventId);
    if (!button)
        return;
    Log::Info("create event button for {}", eventId);
    button->Initialize(eventId, AsScreens());
    if (tipsButton)
        tipsButton->SetActive(false);
}

void EventMenuController::HideEventButton(const std::string& eventId) {
    HideButton(eventId);
}

Task<> EventMenuController::PlayIncrease(const std::string& eventId) {
    return Increase(eventId);
}

Task<> EventMenuController::Increase(std::string eventId) {
    if (const Ref<EventButtonController> button = FindButton<EventButtonController>(eventId))
        co_await button->PlayIncrease();
}

} // namespace Events::WinStreakPath::UI
