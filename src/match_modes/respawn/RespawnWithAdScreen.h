#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "engine/ui/Ui.h"

namespace Game {

/// Offers a second life for an ad, and counts down to it. It only raises events: the match shows the ad, brings the
/// player back and closes the screen.
class RespawnWithAdScreen final : public UIScreen {
public:
    /// The buttons take no more presses until this is answered by `StartRespawn` or `ResumeOffer`.
    Event<> OnWatchAdToRespawn;
    Event<> OnRespawnStart;
    Event<> OnRespawnComplete;
    Event<> OnSkip;

    /// Counts down whole seconds of game time. Does nothing while a countdown runs.
    void StartRespawn(float time);
    /// There was no ad, or it was not watched to its end.
    void ResumeOffer();

private:
    enum class State { Offering, WaitingForAd, Counting };

    void OnCreated() override;
    void OnOpened() override { SetState(State::Offering); }
    void WatchAd();
    void Skip();
    Routine CountDown(float time);
    void SetState(State state);

    Ref<Node> _selectionPanel;
    Ref<Node> _respawnPanel;
    Ref<Button> _watchAdButton;
    Ref<Button> _skipButton;
    Ref<Label> _timerText;
    const AudioData* _tickSfx = nullptr;
    const AudioData* _respawnSfx = nullptr;

    State _state = State::Offering;

    DESCRIBE(RespawnWithAdScreen, (UIScreen), _selectionPanel, _respawnPanel, _watchAdButton, _skipButton, _timerText,
             _tickSfx, _respawnSfx)
};

} // namespace Game
