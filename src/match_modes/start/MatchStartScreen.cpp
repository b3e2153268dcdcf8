/*
 * Stages a duel's opening: ShowMatch spawns the 3D background and fills both sides, a clip event
 * may switch the coins on, and OnClosed destroys the background.
 */
#include "match_modes/start/MatchStartScreen.h"

namespace Game {

void MatchStartScreen::OnCreated() {
    _animator->Listen("CoinCountdownSound", this, &MatchStartScreen::CoinCountdownSound);
}

void MatchStartScreen::OnClosed() {
    if (_background)
        _background->GetNode().Destroy();
}

void MatchStartScreen::ShowMatch() {
    SetCoinSoundState(false);
    // Has to come before ShowSide, which puts the characters on it.
    _background = _backgroundTemplate.Instantiate();

    const AgentController& player = *_agentManager->Current;
    const AgentController& opponent = _agentManager->GetDuelOpponent();
    // The second call swaps the two agents, so each card compares its stats with the other's.
    ShowSide(CharacterStage::PlayerStand, player, opponent);
    ShowSide(CharacterStage::OpponentStand, opponent, player);
}

void MatchStartScreen::ShowSide(std::size_t stand, const AgentController& agent, const AgentController& rival) const {
    _cards.at(stand)->Show(agent, rival);
    _background->ShowCharacter(stand, agent.AgentInfo);
}

void MatchStartScreen::SetCoinSoundState(bool isActive) const {
    for (const Ref<Node>& coins : _goldDoobers)
        coins->SetActive(isActive);
}

} // namespace Game
