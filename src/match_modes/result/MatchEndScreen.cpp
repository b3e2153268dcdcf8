/*
 * Picks the winning or losing text on opening, then leaves the pace to two clip events: one raises
 * OnComplete, the other closes the screen.
 */
#include "match_modes/result/MatchEndScreen.h"

#include "match/Effects.h"

namespace Game {

void MatchEndScreen::OnCreated() {
    _animator->Listen("ShowResultScreen", this, &MatchEndScreen::ShowResultScreen);
    _animator->Listen("Hide", this, &MatchEndScreen::Close);
}

void MatchEndScreen::OnOpened() {
    if (!_gameInfo->Outcome)
        throw std::logic_error{"The match's outcome needs to be set"};

    // Any result but Win shows the losing text.
    const bool hasWon = _gameInfo->Outcome->Result == GameResult::Win;
    Effects::Play(_matchEndSfx);
    _winText->SetActive(hasWon);
    _looseText->SetActive(!hasWon);
}

} // namespace Game
