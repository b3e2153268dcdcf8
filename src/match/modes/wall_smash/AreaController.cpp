/*
 * Keeps a row of walls in order from the nearest, gives them health, and turns each wall's fall
 * into events for the whole area. Walls come either from the scene, through InitializeWalls, or
 * from the template, through SetupWalls; both end by showing the health of the front wall alone.
 * Progress is computed from the walls' health whenever it is asked for, so there is no stored
 * total to keep in step.
 */
#include "match/modes/wall_smash/AreaController.h"

#include "combat/stats/StatData.h"
#include "match/agents/AgentController.h"
#include "match/modes/wall_smash/WallViewController.h"

namespace Game::WallSmash {

void AreaController::Awake() {
    // Covers the walls listed by now; SetupWalls watches those it builds later.
    for (const Ref<WallController>& wall : _walls)
        Watch(*wall);
}

// Weighs walls by health, not by number: with two walls of 100, one down and the other at 50, it
// gives 1 - 50 / 200 = 0.75.
float AreaController::GetNormalizedProgress() const {
    float hp = 0;
    float maxHp = 0;
    for (const Ref<WallController>& wall : _walls) {
        hp += wall->GetHp();
        maxHp += wall->MaxHp;
    }
    // Walls worth nothing are down from the start.
    return maxHp > 0 ? 1 - hp / maxHp : (_walls.empty() ? 0.0f : 1.0f);
}

bool AreaController::AreAllWallsDown() const {
    // Without the check for empty, an area with no walls would count as finished, since none_of
    // holds for an empty list.
    return !_walls.empty() && std::ranges::none_of(_walls, &WallController::IsStanding);
}

void AreaController::InitializeWalls(const std::vector<int>& wallShotCounts, float attack) {
    // Checked before any wall is touched, so a short list leaves them all unchanged. Surplus
    // counts are ignored.
    if (wallShotCounts.size() < _walls.size())
        throw std::invalid_argument{
            fmt::format("{} walls stand, and only {} are given a worth", _walls.size(), wallShotCounts.size())};
    for (std::size_t i = 0; i < _walls.size(); ++i)
        _walls[i]->Initialize(GetWallHealth(attack, wallShotCounts[i]));
    ShowFrontWall();
}

void AreaController::SetupWalls(const std::vector<int>& wallShotCounts, const AgentController& agent) {
    const float attack = agent.StatProvider.GetStatValue(_statDatabase->Attack);
    for (const int shotCount : wallShotCounts) {
        WallController& wall = SpawnWall();
        // The wall is not in the list yet, so the size is its own index; SpawnWall relies on the
        // same for its depth.
        wall.Initialize(GetWallHealth(attack, shotCount), GetWallColor(_walls.size()));
        _walls.emplace_back(&wall);
        Watch(wall);
    }
    ShowFrontWall();
}

WallController& AreaController::SpawnWall() {
    if (!_wallSpawnLocation)
        throw std::logic_error{"an area that builds its walls needs a wall spawn location"};
    const Ref<WallController> wall = _wallTemplate.Instantiate(_wallSpawnLocation);
    // With a spacing of 2, the first wall stands at 0 and the third at -4.
    const float depth = -_settings->WallSpacing * static_cast<float>(_walls.size());
    wall->GetNode().SetLocalPosition({0, 0, depth});
    // The row runs along the location's -z, away from the agent, and so does each wall's forward axis.
    wall->GetNode().SetLocalRotation(Math::AngleAxis(180.0f, Axis::Up));
    return *wall;
}

Color AreaController::GetWallColor(std::size_t index) const {
    if (_wallColors.empty())
        throw std::logic_error{"an area that builds its walls needs at least one wall colour"};
    // With three colours, the fourth wall has index 3 and takes colour 0 again.
    return _wallColors[index % _wallColors.size()];
}

void AreaController::Watch(WallController& wall) {
    wall.OnDestroyed.Subscribe(this, [this, &wall] { OnWallFell(wall); });
}

void AreaController::EndPlay() {
    if (Fence)
        Fence->SetActive(false);
    for (const Ref<WallController>& wall : _walls) {
        if (const auto view = wall->GetNode().GetComponent<WallViewController>())
            view->SetHpShown(false);
    }
}

void AreaController::ShowFrontWall() const {
    // Once all have fallen this is the end of the list, which no wall matches, so no health is
    // shown.
    const auto front = std::ranges::find_if_not(_walls, &WallController::HasFallen);
    for (auto wall = _walls.begin(); wall != _walls.end(); ++wall) {
        if (const auto view = (*wall)->GetNode().GetComponent<WallViewController>())
            view->SetHpShown(wall == front);
    }
}

void AreaController::OnWallFell(WallController& wall) {
    ShowFrontWall();
    OnWallDestroyed.Raise(wall);
    // Raised last, so for the final wall the listeners of OnWallDestroyed have been told before
    // the area is reported finished.
    if (AreAllWallsDown())
        OnAllWallDown.Raise();
}

} // namespace Game::WallSmash
