#include "match/modes/wall_smash/RaceProgressController.h"

#include "engine/tween/Tweens.h"
#include "match/modes/wall_smash/AreaManager.h"

namespace Game::WallSmash {

void RaceProgressController::Start() {
    std::vector<Ref<ProgressBar>> free = _sliders;
    std::erase(free, _playerSlider);
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        _ranks.push_back(agent);
        if (agent == _agentManager->Current) {
            _sliderByAgent[agent] = _playerSlider;
        } else if (!free.empty()) {
            _sliderByAgent[agent] = free.front();
            free.erase(free.begin());
        }
    }
    // A daily match has fewer rivals than the race has bars.
    for (const Ref<ProgressBar>& unused : free)
        unused->GetNode().GetParent()->SetActive(false);
}

float RaceProgressController::GetProgress(const AgentController& agent) const {
    const AreaController* area = _areaManager->FindAreaByAgent(agent);
    return area ? area->GetNormalizedProgress() : 0;
}

int RaceProgressController::SortByRank(const AgentController& a, const AgentController& b) const {
    const float progressA = GetProgress(a);
    const float progressB = GetProgress(b);
    if (progressA > progressB)
        return -1;
    return progressA < progressB ? 1 : 0;
}

int RaceProgressController::GetPlayerPlace() const {
    const auto found = std::ranges::find(_ranks, _agentManager->Current);
    return found == _ranks.end() ? -1 : static_cast<int>(found - _ranks.begin());
}

void RaceProgressController::Update() {
    for (const auto& [agent, slider] : _sliderByAgent) {
        if (agent)
            slider->SetValueWithoutNotify(GetProgress(*agent));
    }
    // Stable, so that those level keep their order from the frame before.
    std::ranges::stable_sort(_ranks, [this](const auto& a, const auto& b) { return SortByRank(*a, *b) < 0; });

    // Alone in its lane, the player has no place to show.
    const int place = _ranks.size() > 1 ? GetPlayerPlace() : -1;
    // The denominator stays 4: it is the race's size, whatever the scene holds.
    if (place > 0)
        _otherRankText->SetText(fmt::format("{}<sub>/4", place + 1));
    _firstRankText->SetActive(place == 0);
    _otherRankText->GetNode().SetActive(place > 0);
    if (place != std::exchange(_shownPlace, place) && place >= 0) {
        const Ref<Node> shown = place == 0 ? _firstRankText : Ref<Node>{&_otherRankText->GetNode()};
        Tweens::Complete(shown);
        Tweens::PunchScale(shown, Vec3{0.35f}, 0.4f, 4, 1);
    }
}

} // namespace Game::WallSmash
