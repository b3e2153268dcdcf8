#pragma once

#include "match_modes/common/CharacterStage.h"

namespace Game {

/// The stage of a result screen, where winners cheer and losers hang their heads.
class MatchResult3dBackground final : public CharacterStage {
public:
    void ShowMood(bool hasPlayerWon) const {
        _winDecor->SetActive(hasPlayerWon);
        _loseDecor->SetActive(!hasPlayerWon);
    }

    Task<> ShowCharacter(std::size_t stand, AgentInfo info, bool hasWon) {
        if (const auto model = co_await CreateCharacterModelAsync(stand, std::move(info)))
            model->GetAnimator()->Play(hasWon ? "Winner" : "Loser");
    }

private:
    Ref<Node> _winDecor;
    Ref<Node> _loseDecor;

    DESCRIBE(MatchResult3dBackground, (CharacterStage), _winDecor, _loseDecor)
};

} // namespace Game
