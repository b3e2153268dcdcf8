/*
 * Fills one side's versus card. Name, ability and stats come from the agent, the league from the
 * player's save, and each stat goes to its view together with the rival's, so that the view can
 * mark a lead.
 */
#include "match_modes/start/VersusCard.h"

#include "combat/abilities/AbilityData.h"

namespace Game {

void VersusCard::Show(const AgentController& agent, const AgentController& rival) {

    _agentNameText->SetText(agent.AgentInfo.Name);
    RefreshLeagueInfo();
    ShowAbility(agent.AgentInfo.AbilityData);

    const Combat::StatProvider& mine = agent.StatProvider;
    const Combat::StatProvider& theirs = rival.StatProvider;
    _hpStat->Show(mine.GetStatValue(_agentSettings->MaxHpStat), theirs.GetStatValue(_statDatabase->Hp));
    // The view rounds both values up before it compares them: 10.2 against 10.9 reads 11 on both
    // cards, and neither is marked.
    _atkStat->Show(mine.GetStatValue(_statDatabase->Attack), theirs.GetStatValue(_statDatabase->Attack));
    _bonusAtkStat->Show(mine.GetStatValue(_statDatabase->BonusAttack), theirs.GetStatValue(_statDatabase->BonusAttack));
}

/// The computer has no league of its own, and plays in the player's.
void VersusCard::RefreshLeagueInfo() const {
    const Main::LeagueData::Standing standing = _leagueData->GetRank(_leagueSave->GetRankIndex());
    _leagueText->SetText(standing.rank->Title);
    _leagueIcon->SetSprite(standing.GetIcon());
}

void VersusCard::ShowAbility(const Combat::AbilityData* ability) const {
    // Without an ability the whole group is hidden, so its old icon and title can stay.
    _abilityGroup->SetActive(ability != nullptr);
    if (ability) {
        _abilityIcon->SetSprite(ability->Icon);
        _abilityText->SetText(ability->Title);
    }
}

} // namespace Game
