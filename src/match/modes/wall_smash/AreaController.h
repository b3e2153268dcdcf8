#pragma once

#include "core/Prelude.h"
#include "engine/physics/colliders/Collider.h"
#include "match/modes/wall_smash/WallController.h"

namespace Combat {
struct StatDatabase;
} // namespace Combat

namespace Game {
class AgentController;
} // namespace Game

namespace Game::WallSmash {

/// One agent's part of the arena: where it stands, the box that keeps its ball and the box that its computer walks
/// in, and its walls, the nearest first.
///
/// The race's areas hold walls that stand in the scene; the daily areas build theirs from a template, a row that
/// runs away from the agent along the spawn location's -z.
class AreaController final : public Component {
public:
    /// When a wall falls, with the wall.
    Event<WallController&> OnWallDestroyed;
    /// When the last of them has.
    Event<> OnAllWallDown;

    bool IsPlayer = false;
    Ref<Node> AgentSpawnPoint;
    Ref<BoxCollider> BallBoundsCollider;
    Ref<BoxCollider> AiBoundsCollider;
    /// Keeps the agent in its lane during play.
    OptionalRef<Node> Fence;

    const std::vector<Ref<WallController>>& GetWalls() const { return _walls; }
    /// 0 while every wall is whole, 1 when all are down.
    float GetNormalizedProgress() const;
    bool AreAllWallsDown() const;

    /// Gives the walls that stand in the scene their health, from that attack.
    void InitializeWalls(const std::vector<int>& wallShotCounts, float attack);
    /// Builds a wall for each count, with the health that the agent's attack gives it now.
    void SetupWalls(const std::vector<int>& wallShotCounts, const AgentController& agent);
    /// Opens the fence and hides the numbers, for the walk to the podium.
    void EndPlay();

    void Awake() override;

private:
    WallController& SpawnWall();
    Color GetWallColor(std::size_t index) const;
    void Watch(WallController& wall);
    void ShowFrontWall() const;
    void OnWallFell(WallController& wall);

    Inject<const WallSmashSettingsData> _settings{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};

    std::vector<Ref<WallController>> _walls;
    OptionalRef<Node> _wallSpawnLocation;
    Prefab<WallController> _wallTemplate;
    /// Dealt to the built walls in turn, from the first again when they run out.
    std::vector<Color> _wallColors;

    DESCRIBE(AreaController, (Component), IsPlayer, AgentSpawnPoint, BallBoundsCollider, AiBoundsCollider, Fence,
             _walls, _wallSpawnLocation, _wallTemplate, _wallColors)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::AreaController;
} // namespace Game::DailyWallSmash
