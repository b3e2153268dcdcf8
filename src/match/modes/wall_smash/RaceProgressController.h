#pragma once

#include "engine/ui/Ui.h"
#include "match/agents/AgentManager.h"

namespace Game::WallSmash {

class AreaManager;

/// The race on the HUD: a bar for each agent that fills as its walls come down, and the player's place.
class RaceProgressController final : public Component {
public:
    /// -1 when a is further on, 1 when b is, 0 when neither.
    int SortByRank(const AgentController& a, const AgentController& b) const;
    /// From 0, or -1 for none.
    int GetPlayerPlace() const;

    void Start() override;
    void Update() override;

private:
    float GetProgress(const AgentController& agent) const;

    Inject<AgentManager> _agentManager{this};
    Inject<AreaManager> _areaManager{this};

    /// The computer's bars, and perhaps the player's among them.
    std::vector<Ref<ProgressBar>> _sliders;
    Ref<ProgressBar> _playerSlider;
    Ref<Node> _firstRankText;
    Ref<Label> _otherRankText;

    OrderedMap<Ref<AgentController>, Ref<ProgressBar>> _sliderByAgent;
    std::vector<Ref<AgentController>> _ranks;
    int _shownPlace = -2;

    DESCRIBE(RaceProgressController, (Component), _sliders, _playerSlider, _firstRankText, _otherRankText)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::RaceProgressController;
} // namespace Game::DailyWallSmash
