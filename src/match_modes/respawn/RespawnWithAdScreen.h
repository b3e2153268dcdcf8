/*
 * Declares a screen whose three states guard its buttons and its countdown. Requests go out as
 * events, and the answers come back through the two public methods.
 */
#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "engine/ui/Ui.h"
#include "match/modes/MatchScreens.h"

namespace Game {

/// Offers a second life for an ad, and counts down to it.
class RespawnWithAdScreen final : public UIScreen, public IRespawnOfferScreen {
public:
    void StartRespawn(float time) override;
    void ResumeOffer() override;

private:
    // Offering is the only state that heeds the buttons. WaitingForAd keeps the selection panel in
    // view, and Counting swaps it for the respawn panel.
    enum class State { Offering, WaitingForAd, Counting };

    void OnCreated() override;
    // Each opening starts with a new offer, whatever state the last one ended in.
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
