#pragma once

#include "app/shell/state/GameInfo.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "engine/animation/Animator.h"
#include "match/modes/MatchScreens.h"

namespace Game {

/// The banner that says how a match has ended. Its clip's events move the match on, and close it.
class MatchEndScreen final : public UIScreen, public IMatchStepScreen {
private:
    void OnCreated() override;
    void OnOpened() override;
    void ShowResultScreen() { OnComplete.Raise(); }

    Inject<GameInfo> _gameInfo{this};

    Ref<Animator> _animator;
    const AudioData* _matchEndSfx = nullptr;
    Ref<Node> _winText;
    Ref<Node> _looseText;

    DESCRIBE(MatchEndScreen, (UIScreen), _animator, _matchEndSfx, _winText, _looseText)
};

} // namespace Game
