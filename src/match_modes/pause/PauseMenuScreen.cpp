/*
 * Ties the pause to the screen's opening and closing, so that either button lifts it by way of
 * Close.
 */
#include "match_modes/pause/PauseMenuScreen.h"

#include "match/time/TimeScaleManager.h"

namespace Game {

void PauseMenuScreen::OnCreated() {
    _resumeButton->OnClick.Subscribe(this, &PauseMenuScreen::Close);
    _quitButton->OnClick.Subscribe(this, &PauseMenuScreen::Quit);
}

void PauseMenuScreen::OnOpened() {
    TimeScaleManager::Instance().SetPaused(true);
}

void PauseMenuScreen::OnClosed() {
    TimeScaleManager::Instance().SetPaused(false);
}

void PauseMenuScreen::Quit() {
    Close();
    TimeScaleManager::Instance().Restore();
    // Raised last, so that listeners run after Restore has been called.
    OnQuit.Raise();
}

} // namespace Game
