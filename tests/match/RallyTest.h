/*
 * Builds a court with two agents and a ball manager and gives tests short ways to put a ball in
 * play. The constructor starts the project, binds settings, makes the managers and the scene, and
 * adds the agents last, each step relying on what was bound before. Tests then spawn or launch a
 * ball, let time run and read health and ball state. Since no match runs, nothing here serves,
 * ends a round or switches controls on by itself.
 */
#pragma once

#include "app/configs/GameConfigs.h"
#include "combat/abilities/AbilitySettingsData.h"
#include "combat/passives/PassiveSettingsData.h"
#include "engine/input/Input.h"
#include "game_support/GameTest.h"
#include "match/agents/AgentManager.h"
#include "match/ai/AiShootTargetManager.h"
#include "match/arena/ArenaManager.h"
#include "match/balls/BallManager.h"
#include "match/input/IAgentMoveInput.h"
#include "match/input/PlayerShootInputController.h"
#include "match/serve/ServeSettingsData.h"
#include "match/targets/AlternatingTeamManager.h"

namespace Testing {

/// The game's own agents and ball on an empty court, with no match to direct them. The player is agent 0 and the
/// computer agent 1; both stand still and have their controls off.
class RallyTest : public ProjectTest {
protected:
    // A hundred times Attack, so an ordinary hit leaves an agent far from death.
    static constexpr float FullHp = 1000;
    static constexpr float Attack = 10;
    static constexpr float BonusAttack = 5;

    RallyTest() {
        using namespace Game;
        StartProject();
        // The settings go in before the managers and the scene, which are made from this scope and
        // look there for what they need.
        Scope().Bind(&agentSettings);
        Scope().Bind(&ballSettings);
        Scope().Bind(&Assets::Get<AiSettingsData>("duel"));
        Scope().Bind(&Assets::Get<ServeSettingsData>("default"));
        Scope().Bind(&Assets::Get<Combat::AbilitySettingsData>("duel"));
        Scope().Bind(&Assets::Get<Combat::PassiveSettingsData>("shared_ball"));
        Scope().InstantiateAndBind<AlternatingTeamManager, ITargetManager>();
        Scope().InstantiateAndBind<AiShootTargetManager>();
        // No layouts to choose from: the arena keeps the court that the scene has.
        Scope().Bind(static_cast<const ArenaDatabase*>(noLayouts.Get()));
        const Ref<Node> court = Instantiate(R"(<Scene>
            <LayoutController XZSize="5.5 10"/>
            <ArenaManager/>
            <Include template="match/Joystick"/>
            <Include template="match/ClassicCast" defaultBallTemplate="match/balls/Ball"/>
        </Scene>)");
        const Ref<ArenaManager> arena = court->GetComponent<ArenaManager>();
        // Set by hand, as there is no layout for the arena to pick.
        arena->CurrentLayout = court->GetComponent<LayoutController>();
        Scope().Bind(arena);
        agents = Get<AgentManager>();
        balls = Get<BallManager>();
        // Bound under their interfaces too, so code that asks for those gets the same objects as
        // the tests.
        Scope().Bind<IBallManager>(Ref<IBallManager>{balls});
        Scope().Bind<IBallTargets>(Ref<IBallTargets>{agents});
        player = AddAgent(0, {0, 0, -7});
        rival = AddAgent(1, {0, 0, 7});
        // Lets the new parts have a first frame before the test begins.
        Step();
    }

    Ref<Game::AgentController> AddAgent(int teamId, Vec3 position) {
        // The first agent made becomes the current one, since Current is still empty then. Later
        // ones pass false. The loading that is returned as well is not waited for.
        const Ref<Game::AgentController> agent = agents->CreateAgentAsync(!agents->Current, teamId).agent;
        agent->SetStartStat(stats.Hp, FullHp);
        agent->SetStartStat(agentSettings.MaxHpStat, FullHp);
        agent->SetStartStat(stats.Attack, Attack);
        agent->SetStartStat(stats.BonusAttack, BonusAttack);
        agent->SetStartStat(stats.Service, 0);
        // Faces the centre: from z -7 the agent looks towards positive z. The position must not be
        // the origin, which gives no direction to look in.
        Part<Game::AgentMovementController>(agent).Respawn(position, Math::LookRotation(-position));
        Part<Game::IAgentMoveInput>(agent).SetEnabled(false);
        Part<Game::IAgentShootInput>(agent).SetEnabled(false);
        return agent;
    }

    template <class T>
    static T& Part(const Ref<Component>& owner) {
        // The component must be on the owner's own node, as the result is used without a check.
        return *owner->GetNode().GetComponent<T>();
    }

    /// A ball that waits two steps in front of that agent.
    Game::BallController& SpawnBallFor(const Ref<Game::AgentController>& agent) {
        // From the player at z -7 this puts the ball at z -5.
        balls->Spawn(agent->GetPosition() + Part<Game::AgentMovementController>(agent).Direction * 2.0f,
                     agent->GetId());
        // The ball may appear some frames later. Clear an earlier ball first: while one is still
        // listed, the wait ends at once and may hand back the old one.
        EXPECT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
        return *balls->GetSpawnedBalls().back();
    }

    /// A ball in play that this agent has just struck.
    Game::BallController& Launch(const Ref<Game::AgentController>& sender, Game::ShotType shot = Game::ShotType::Good) {
        Game::BallController& ball = SpawnBallFor(sender);
        RunFor(1);
        // Struck before it is activated, so that the ball has a sender and a target by the time it
        // is in play.
        ball.Deflect({.ShotType = shot, .AgentId = sender->GetId()});
        balls->ActivateBall(ball);
        return ball;
    }

    float GetHp(const Ref<Game::AgentController>& agent) const { return agent->StatProvider.GetStatValue(stats.Hp); }
    // The near end of a band belongs to that band, so this distance yields exactly the wanted
    // shot.
    float DistanceFor(Game::ShotType shot) const { return agentSettings.GetNormalizedRangeByShotType(shot).min; }

    // These members are set before the constructor's body runs, which binds their addresses.
    const Combat::StatDatabase& stats = Assets::Get<Combat::StatDatabase>();
    const Game::AgentSettingsData& agentSettings = Assets::Get<Game::AgentSettingsData>("default");
    const Game::BallSettingsData& ballSettings = Assets::Get<Game::BallSettingsData>("duel");
    // Owned by the fixture because the scope is given a bare pointer to it.
    const Owned<Game::ArenaDatabase> noLayouts = Make<Game::ArenaDatabase>();
    Ref<Game::AgentManager> agents;
    Ref<Game::BallManager> balls;
    Ref<Game::AgentController> player;
    Ref<Game::AgentController> rival;
};

} // namespace Testing
