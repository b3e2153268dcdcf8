#include "events/season_pass/screens/SeasonPassMenuController.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "events/season_pass/screens/SeasonPassBeganScreen.h"
#include "events/season_pass/screens/SeasonPassExpiredScreen.h"
#include "events/season_pass/screens/SeasonPassScreen.h"
#include "events/season_pass/screens/SeasonPassScreenButton.h"

namespace Events::SeasonPass::UI {

void SeasonPassMenuController::Awake() {
    Answer(AsScreens());
}

Ref<ISeasonPassScreens> SeasonPassMenuController::AsScreens() {
    return Ref<ISeasonPassScreens>{Ref<SeasonPassMenuController>{this}};
}

Task<bool> SeasonPassMenuController::OpenSeasonBegan(std::string eventId) {
    // The rules wait on the answer with the rest of what follows a match behind them: a failed opening says so at
    // once rather than leave them waiting for a screen that never comes.
    Ref<SeasonPassScreen> pass;
    try {
        pass = co_await _uiFrame->OpenAsync<SeasonPassScreen>();
    } catch (const std::exception& error) {
        Log::Warning("The season pass screen for '{}' could not open: {}", eventId, error.what());
        co_return false;
    }
    if (!pass || !pass->IsOpened())
        co_return false;
    _uiFrame->Open<SeasonPassBeganScreen>();
    co_return true;
}

Task<> SeasonPassMenuController::WaitUntilPassClosed() {
    if (const Ref<SeasonPassScreen> pass = _uiFrame->FindCreated<SeasonPassScreen>())
        co_await pass->WaitForClose();
}

Task<> SeasonPassMenuController::ShowExpired(std::string eventId) {
    const Ref<SeasonPassExpiredScreen> screen =
        _uiFrame->Open<SeasonPassExpiredScreen>({.EventId = std::move(eventId)});
    co_await screen->WaitForClose();
}

void SeasonPassMenuController::ShowEventButton() {
    // One season shows at a time: the button follows whichever is running.
    MakeButton(buttonTemplate, "");
}

} // namespace Events::SeasonPass::UI
