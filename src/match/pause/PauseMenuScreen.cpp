#include "match/pause/PauseMenuScreen.h"

#include "match/time/TimeScaleManager.h"

namespace Game {

void PauseMenuScreen::OnCreated() {
    _resumeButton->OnClick.Subscribe(this, [this] { StartRoutine(Resume()); });
    _quitButton->OnClick.Subscribe(this, &PauseMenuScreen::Quit);
}

void PauseMenuScreen::OnOpened() {
    TimeScaleManager::Instance().SetPaused(true);
}

void PauseMenuScreen::OnClosed() {
    TimeScaleManager::Instance().SetPaused(false);
}

Routine PauseMenuScreen::Resume() {
    // The finger that lifts from the button must not count as a swing.
    co_await Wait::NextFrame();
    Close();
}

void PauseMenuScreen::Quit() {
    Close();
    TimeScaleManager::Instance().Restore();
    OnQuit.Raise();
}

} // namespace Game
