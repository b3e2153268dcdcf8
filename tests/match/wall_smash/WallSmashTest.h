/*
 * Sets up the arena that the lane tests share: bound settings and managers, two lanes, and one
 * agent registered to each. The constructor does all of this and runs one frame, so a test body
 * starts with everything in place. From there a test sets the wall healths, spawns its own balls
 * and switches on just the controls it needs.
 */
#pragma once

#include "combat/abilities/AbilitySettingsData.h"
#include "combat/passives/PassiveSettingsData.h"
#include "game_support/GameTest.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/agents/AgentManager.h"
#include "match/ai/AiShootTargetManager.h"
#include "match/balls/BallManager.h"
#include "match/input/IAgentMoveInput.h"
#include "match/input/IAgentShootInput.h"
#include "match/modes/wall_smash/AreaManager.h"
#include "match/modes/wall_smash/BoundsBounce.h"
#include "match/serve/ServeSettingsData.h"
#include "match/targets/KeepTargetManager.h"

namespace Testing {

/// Two lanes of the race facing each other, the player's and a computer's, with their agents on their spots and no
/// match to direct them: every control is off.
class WallSmashTest : public ProjectTest {
protected:
    // Walls are sized in shots of this attack, so the sums stay simple: 10 shots make a wall of
    // 100 health and 30 make one of 300.
    static constexpr float Attack = 10;
    static constexpr float FullHp = 1000;

    WallSmashTest() {
        using namespace Game;
        StartProject();
        // Settings and the managers made here are bound before the arena is instantiated, so that
        // its components can find them. The agent and ball managers come out of the arena itself
        // and can only be bound after it.
        Scope().Bind(&Assets::Get<AgentSettingsData>("default"));
        Scope().Bind(&Assets::Get<BallSettingsData>("smash"));
        Scope().Bind(&Assets::Get<AiSettingsData>("crowd"));
        Scope().Bind(&Assets::Get<ServeSettingsData>("default"));
        Scope().Bind(&Assets::Get<Combat::AbilitySettingsData>("crowd"));
        Scope().Bind(&Assets::Get<Combat::PassiveSettingsData>("shared_ball"));
        Scope().Bind(&Assets::Get<WallSmash::WallSmashSettingsData>("race"));
        Scope().InstantiateAndBind<KeepTargetManager, ITargetManager>();
        Scope().InstantiateAndBind<AiShootTargetManager>();
        areas = Scope().InstantiateAndBind<WallSmash::AreaManager>();
        const Ref<Node> arena = Instantiate(R"(<Scene>
            <Include template="match/Joystick"/>
            <Include template="match/WallSmashCast" id="cast"/>
            <Include template="match/wall_smash/Area" id="playerArea"/>
            <Include template="match/wall_smash/Area" id="rivalArea" rotation="0 180 0"/>
        </Scene>)");
        agents = Get<AgentManager>();
        balls = Get<BallManager>();
        Scope().Bind<IBallManager>(Ref<IBallManager>{balls});
        Scope().Bind<IBallTargets>(Ref<IBallTargets>{agents});
        // Relies on the lanes being listed in scene order, the player's first.
        const auto lanes = arena->GetComponentsInChildren<WallSmash::AreaController>();
        playerArea = lanes.at(0);
        rivalArea = lanes.at(1);
        // The player has to be added before the rival, because AddAgent's first argument to
        // CreateAgentAsync depends on whether there is a Current agent yet.
        player = AddAgent(*playerArea);
        rival = AddAgent(*rivalArea);
        Step();
    }

    Ref<Game::AgentController> AddAgent(Game::WallSmash::AreaController& area) {
        const Ref<Game::AgentController> agent =
            agents->CreateAgentAsync(!agents->Current, agents->GetAgentCount()).agent;
        // Health and its maximum are set together, so the agent starts at full health.
        agent->SetStartStat(stats.Hp, FullHp);
        agent->SetStartStat(Assets::Get<Game::AgentSettingsData>("default").MaxHpStat, FullHp);
        agent->SetStartStat(stats.Attack, Attack);
        const Vec3 spot = area.AgentSpawnPoint->GetPosition();
        // Looking along -spot turns the agent towards the world's origin: from (0, 0, -8) it would
        // look along +z. The spot must not be the origin itself, which gives no direction.
        agent->GetNode().GetComponent<Game::AgentMovementController>()->Respawn(spot, Math::LookRotation(-spot));
        agent->GetNode().GetComponent<Game::IAgentMoveInput>()->SetEnabled(false);
        agent->GetNode().GetComponent<Game::IAgentShootInput>()->SetEnabled(false);
        // Without this, GetAreaByAgent could not lead from the agent to its lane.
        areas->Register(*agent, area);
        return agent;
    }

    /// A ball in the player's lane, `distance` before them and coming back at them, at which they fire their
    /// ability: how a shot at their own walls starts. Null when no ball came.
    Game::BallController* FireAtIncomingBall(Combat::AgentAbilityController& abilities, float distance) {
        const Vec3 ahead = playerArea->GetWalls().front()->GetNode().GetForward();
        balls->Spawn(player->GetPosition() + ahead * distance, player->GetId());
        // The ball may take some frames to appear. The wait ends at once if an earlier ball is
        // still listed, so callers clear theirs before firing again.
        if (!RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }))
            return nullptr;
        Game::BallController& ball = *balls->GetSpawnedBalls().back();
        // The lane and direction are set before the ball goes live, and no frame passes until the
        // ability fires, so it meets the ball where it was spawned.
        ball.GetNode().GetComponent<Game::WallSmash::BoundsBounce>()->SetArea(*playerArea);
        ball.SetDirection(-ahead);
        balls->ActivateBall(ball);
        abilities.TriggerAbility(ball);
        return &ball;
    }

    // Initialized before the constructor's body runs, which AddAgent depends on when it is called
    // from there.
    const Combat::StatDatabase& stats = Assets::Get<Combat::StatDatabase>();
    Ref<Game::WallSmash::AreaManager> areas;
    Ref<Game::AgentManager> agents;
    Ref<Game::BallManager> balls;
    Ref<Game::WallSmash::AreaController> playerArea;
    Ref<Game::WallSmash::AreaController> rivalArea;
    Ref<Game::AgentController> player;
    Ref<Game::AgentController> rival;
};

} // namespace Testing
