/*
 * Holds the labels, icons and stat views of one side, which a single call to Show fills. The rival
 * serves only for the comparison of stats; nothing else of it is displayed.
 */
#pragma once

#include "match/agents/AgentController.h"
#include "match_modes/start/StatInfoView.h"
#include "progression/leagues/LeagueSave.h"

namespace Game {

/// What the versus screen tells of one side: name, league, stats and ability.
class VersusCard final : public Component {
public:
    void Show(const AgentController& agent, const AgentController& rival);

private:
    void RefreshLeagueInfo() const;
    // Null is allowed, and hides the ability group.
    void ShowAbility(const Combat::AbilityData* ability) const;

    // The save supplies the rank's index, and the league data turns that into the standing whose
    // title and icon are shown.
    Inject<Main::LeagueSave> _leagueSave{this};
    Inject<const Main::LeagueData> _leagueData{this};
    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};

    Ref<Label> _agentNameText;
    Ref<Label> _leagueText;
    Ref<Image> _leagueIcon;
    Ref<StatInfoView> _hpStat;
    Ref<StatInfoView> _atkStat;
    Ref<StatInfoView> _bonusAtkStat;
    Ref<Node> _abilityGroup;
    Ref<Image> _abilityIcon;
    Ref<Label> _abilityText;

    DESCRIBE(VersusCard, (Component), _agentNameText, _leagueText, _leagueIcon, _hpStat, _atkStat, _bonusAtkStat,
             _abilityGroup, _abilityIcon, _abilityText)
};

} // namespace Game
