#pragma once

#include "engine/render/cameras/VirtualCamera.h"
#include "engine/ui/controls/Slider.h"
#include "match/agents/AgentSpawnPoint.h"
#include "match/modes/wall_smash/chained/Wall.h"

namespace Game::DailyWallSmash {

/// A chain of walls, front first. Its slider rises from 0 to 1 as their health goes, and the break of the last wall
/// switches on the winning shot, which follows the agent of the linked spawn point.
class WallStack final : public Component {
public:
    std::vector<Ref<Wall>> walls;
    Ref<Slider> slider;
    OptionalRef<AgentSpawnPoint> LinkedSpawnedPoint;
    Ref<Node> WinCam;
    OptionalRef<VirtualCamera> CMWin;

    /// The walls' starting health, summed as they start.
    int TotalWallHP = 0;

    void OnLastWallDestroyed();

    /// Before any wall starts, so that the stack hears each of them.
    void Awake() override;

private:
    void OnWallInitialized(int maxHp);
    void OnWallHPupdated(int hp);
    void FollowLinkedAgent();

    DESCRIBE(WallStack, (Component), walls, slider, LinkedSpawnedPoint, WinCam, CMWin)
};

} // namespace Game::DailyWallSmash

namespace Content::CoopWallSmash {
using Game::DailyWallSmash::WallStack;
} // namespace Content::CoopWallSmash
