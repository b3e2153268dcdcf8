#pragma once

#include "engine/debug/DebugPage.h"
#include "match/agents/AgentManager.h"
#include "match/modes/wall_smash/WallSmashSettingsData.h"

namespace Game::WallSmash {

class AreaManager;

/// The debug console's page "Wall Smash", of the running race.
class DebugWallSmashOptions : public Object, public IInjectionReady, public IUnbind {
public:
    /// Brings down that agent's standing walls, as its ball would.
    void TriggerWinForAgent(const AgentController& agent) const;
    /// Every lane's nearest standing wall falls at once, so that all of them shed their bricks together.
    void SmashEveryFrontWall() const;

    void OnReady() override;
    void OnUnbind() override;

protected:
    virtual const char* GetCategoryName() const { return "Wall Smash"; }
    /// After the page's own.
    virtual void AddOptions(DebugPage& /*page*/) {}
    /// A computer's agent finishes.
    virtual void Lose() const;
    void KnockOutPlayer() const;

    Inject<AgentManager> _agentManager{this};
    Inject<AreaManager> _areaManager{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<const WallSmashSettingsData> _settings{this};
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {

/// The page "Daily Wall Smash", where losing knocks the player out, so that the respawn offer can be seen.
class DebugWallSmashOptions final : public WallSmash::DebugWallSmashOptions {
    const char* GetCategoryName() const override { return "Daily Wall Smash"; }
    void Lose() const override { KnockOutPlayer(); }
    void AddOptions(DebugPage& page) override {
        page.AddAction("Copy Wall Config To Clipboard", [this] { _settings->CopyWallConfigToClipboard(); });
    }
};

} // namespace Game::DailyWallSmash
