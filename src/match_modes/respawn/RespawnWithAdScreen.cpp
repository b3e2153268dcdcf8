/*
 * Moves between offering, waiting for the ad and counting down, with the state deciding which
 * calls are heeded. Whoever listens to the events answers a watched ad with StartRespawn, or puts
 * the offer back with ResumeOffer.
 */
#include "match_modes/respawn/RespawnWithAdScreen.h"

#include "match/Effects.h"

namespace Game {

void RespawnWithAdScreen::OnCreated() {
    _watchAdButton->OnClick.Subscribe(this, &RespawnWithAdScreen::WatchAd);
    _skipButton->OnClick.Subscribe(this, &RespawnWithAdScreen::Skip);
}

void RespawnWithAdScreen::WatchAd() {
    // A second click while the ad is awaited must not ask for another.
    if (_state != State::Offering)
        return;
    SetState(State::WaitingForAd);
    OnWatchAdToRespawn.Raise();
}

void RespawnWithAdScreen::Skip() {
    if (_state == State::Offering)
        OnSkip.Raise();
}

void RespawnWithAdScreen::ResumeOffer() {
    if (_state == State::WaitingForAd)
        SetState(State::Offering);
}

void RespawnWithAdScreen::StartRespawn(float time) {
    // A repeated call would run two countdowns and complete the respawn twice.
    if (_state == State::Counting)
        return;
    SetState(State::Counting);
    OnRespawnStart.Raise();
    StartRoutine(CountDown(time));
}

Routine RespawnWithAdScreen::CountDown(float time) {
    // A time of 3 shows 3, 2, 1 and ends after three seconds; 2.5 shows the same, as halves round
    // up. Zero completes at once.
    for (float remaining = time; remaining > 0; --remaining) {
        _timerText->SetText(std::to_string(std::lround(remaining)));
        Effects::Restart(_timerText->GetNode());
        Effects::Play(_tickSfx);
        co_await Wait::Seconds(1);
    }
    Effects::Play(_respawnSfx);
    OnRespawnComplete.Raise();
}

void RespawnWithAdScreen::SetState(State state) {
    _state = state;
    _selectionPanel->SetActive(state != State::Counting);
    _respawnPanel->SetActive(state == State::Counting);
}

} // namespace Game
