/*
 * Adds the two characters to the base start screen, which calls ShowMatch as it opens. One stand
 * index picks both the card and the place on the 3D stage, so the two stay in step.
 */
#pragma once

#include "match/agents/AgentManager.h"
#include "match_modes/start/BaseMatchStartScreen.h"
#include "match_modes/start/MatchStart3dBackground.h"
#include "match_modes/start/VersusCard.h"

namespace Game {

/// The versus screen of a duel: both characters, and how their stats compare.
class MatchStartScreen final : public BaseMatchStartScreen {
    void OnCreated() override;
    void OnClosed() override;
    void ShowMatch() override;
    void ShowSide(std::size_t stand, const AgentController& agent, const AgentController& rival) const;
    // The clip's event shows the coins in a campaign match and keeps them hidden in other modes.
    void CoinCountdownSound() { SetCoinSoundState(IsCampaign()); }
    void SetCoinSoundState(bool isActive) const;

    Inject<AgentManager> _agentManager{this};

    Prefab<MatchStart3dBackground> _backgroundTemplate;
    Ref<Animator> _animator;
    /// By stand.
    std::vector<Ref<VersusCard>> _cards;
    std::vector<Ref<Node>> _goldDoobers;

    // Made from the template by ShowMatch, and destroyed by this screen on closing.
    Ref<MatchStart3dBackground> _background;

    DESCRIBE(MatchStartScreen, (BaseMatchStartScreen), _backgroundTemplate, _animator, _cards, _goldDoobers)
};

} // namespace Game
