#include "match/modes/wall_smash/BaseWallSmashController.h"

#include "engine/base/ScopeExit.h"
#include "match/Ground.h"
#include "match/abilities/AbilityController.h"
#include "match/modes/helpers/AgentCommands.h"
#include "match/modes/wall_smash/BoundsBounce.h"

namespace Game::WallSmash {

namespace {

/// How far in front of its first wall a portal lets its owner's ball out: short of the fence that keeps the agent
/// back, so that the ball comes out beyond its owner's reach rather than on top of it.
constexpr float PortalOutDistance = 1.2f;
/// How far ahead of an agent without walls its abilities aim.
constexpr float NoWallReach = 10;

Vec3 GetDirectionTo(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    return length <= 1e-5f ? Vec3{} : Ground::Flatten(way / length);
}

} // namespace

// Setting up

void BaseWallSmashController::OnInitialize() {
    for (std::size_t i = 0; i < _areas.size(); ++i)
        AddAgent(static_cast<int>(i), *_areas[i]);
    // A ball that its serve no longer waits for, because the serve was called off, would lie about for ever.
    _ballManager->OnBallInitialized.Subscribe(this, [this](BallController& ball) {
        if (!_awaitingBall.contains(ball.TargetAgentId))
            ball.Clear();
    });
}

void BaseWallSmashController::AddAgent(int teamId, AreaController& area) {
    const Ref<AgentController> agent = &CreateAgent(area.IsPlayer, teamId);
    AgentCommands::Respawn(*agent, area.AgentSpawnPoint->GetPosition());
    _areaManager->Register(*agent, area);

    const float attack = agent->StatProvider.GetStatValue(_statDatabase->Attack);
    if (!area.IsPlayer) {
        const float skill = std::clamp(agent->AgentInfo.SkillLevel, 0.0f, 1.0f);
        agent->StatProvider.AddStatModifier(
            Combat::SharedStatModifier{{.StatData = _statDatabase->Attack,
                                        .Value = (_aiAttackMultiplier - 1) * skill + 1,
                                        .ModifierType = Combat::StatModifierType::PercentMult}});
    }
    SetupWalls(area, *agent, attack);
    area.OnAllWallDown.Subscribe(this, [this, agent] {
        if (!IsOver())
            OnAreaFinished(*agent);
    });
    agent->OnSmashed.Subscribe(this, [this, agent] { OnSmashed(agent); });
}

// Every ability sends the ball at the owner's first wall, and a portal lets it out in front of that.
void BaseWallSmashController::PopulateAbility(Combat::AbilityController& ability, AgentController& owner) {
    const AreaController& area = GetArea(owner);
    // The walls' forward axis points away from the agent, as does its spawn point's, should it have no walls.
    const Ref<Node> aim =
        area.GetWalls().empty() ? area.AgentSpawnPoint : Ref<Node>{&area.GetWalls().front()->GetNode()};
    const float reach = area.GetWalls().empty() ? NoWallReach : 0.0f;
    const auto getForward = [aim] { return aim->GetForward(); };
    const auto getTarget = [aim, reach] { return aim->GetPosition() + aim->GetForward() * reach; };
    const Ref<AgentController> agent = &owner;
    const Ref<IBallManager> balls = _ballManager.Get();

    Combat::AbilityTargeting targeting;
    targeting.targetDirection = [getTarget](const BallController& ball) {
        return GetDirectionTo(ball.GetPosition(), getTarget());
    };
    targeting.zigZagDirection = [getForward](const BallController& /*ball*/, float magnitude) {
        const Vec3 forward = getForward();
        const float side = Random::Shared().Value() > 0.5f ? -1.0f : 1.0f;
        return glm::cross(forward, Axis::Up) * side + forward * magnitude;
    };
    targeting.portalInPosition = [](const BallController& ball) { return ball.GetPosition(); };
    targeting.portalOutPosition = [getTarget, getForward](const BallController& ball) {
        const Vec3 out = getTarget() - getForward() * PortalOutDistance;
        return Vec3{out.x, ball.GetPosition().y, out.z};
    };
    targeting.fliesIntoPortal = false;
    targeting.canPlay = [balls, agent] {
        const int id = agent ? agent->GetId() : AgentManager::Nobody;
        return std::ranges::any_of(balls->GetActiveBalls(),
                                   [id](const auto& ball) { return ball->TargetAgentId == id; });
    };
    ability.SetTargeting(targeting);
}

Task<> BaseWallSmashController::ShowStartScreen() {
    _endSequenceCamera->GetNode().SetActive(false);
    ShowOverview(false);
    co_await BaseGameController::ShowStartScreen();
}

// Play

void BaseWallSmashController::OnPlayStart() {
    _joystick->SetJoystickVisible(true);
    for (const Ref<AgentController>& agent : _agentManager->GetAgents())
        StartServe(*agent);
}

void BaseWallSmashController::StartServe(AgentController& agent) {
    CallOffServe(agent);
    _serves[&agent] = StartRoutine(RunServe(&agent));
}

void BaseWallSmashController::CallOffServe(const AgentController& agent) {
    _serves[&agent].Stop();
    _ballManager->ClearBallsOf(agent.GetId());
}

Routine BaseWallSmashController::RunServe(Ref<AgentController> agent) {
    Ref<BallController> ball;
    {
        const int id = agent->GetId();
        _awaitingBall.insert(id);
        const ScopeExit stopWaiting{[this, id] { _awaitingBall.erase(id); }};
        ball = co_await PrepareServe(*agent, IsPlayer(*agent) ? Prefab<BallController>{} : _opponentBall);
    }
    if (const Ref<BoundsBounce> bounds = ball->GetNode().GetComponent<BoundsBounce>())
        bounds->SetArea(GetArea(*agent));
    co_await Serve(ball);
}

void BaseWallSmashController::OnSmashed(Ref<AgentController> agent) {
    // One that the smash has knocked out comes back, if at all, by the way of the knocked out.
    if (agent->IsAlive() && !IsOver())
        StartRoutine(ReturnAfterSmash(agent));
}

Routine BaseWallSmashController::ReturnAfterSmash(Ref<AgentController> agent) {
    CallOffServe(*agent);
    co_await Wait::Seconds(_delayBeforeTeleport);
    if (!agent->IsAlive()) {
        AgentCommands::Withdraw(*agent);
        co_return;
    }
    AgentCommands::ReturnToSpawn(*agent);
    StartServe(*agent);
}

// The end

std::vector<Ref<AgentController>> BaseWallSmashController::GetRanking() const {
    std::vector<Ref<AgentController>> ranking = _agentManager->GetAgents();
    std::ranges::stable_sort(ranking, std::ranges::greater{}, [this](const Ref<AgentController>& agent) {
        return GetArea(*agent).GetNormalizedProgress();
    });
    return ranking;
}

std::optional<int> BaseWallSmashController::GetResultPlace() const {
    const std::vector<Ref<AgentController>> ranking = GetRanking();
    return static_cast<int>(std::ranges::find(ranking, _agentManager->Current) - ranking.begin()) + 1;
}

void BaseWallSmashController::ShowOverview(bool isShown) {
    _overviewCam->SetActive(isShown);
}

void BaseWallSmashController::Finish(AgentController& shown, GameResult result, bool walksToPodium) {
    if (IsOver())
        return;
    StopPlay(result);
    SettleOutcome();
    ShowOverview(false);
    if (_uiFrame->IsOpened(_screens.Respawn.GetComponentType()))
        _uiFrame->Close(_screens.Respawn.GetComponentType());
    StartRoutine(RunFinish(&shown, walksToPodium));
}

Routine BaseWallSmashController::RunFinish(Ref<AgentController> shown, bool walksToPodium) {
    for (const Ref<AreaController>& area : _areas)
        area->EndPlay();
    _endSequenceCamera->follow = Ref<Node>{&shown->GetNode()};
    _endSequenceCamera->lookAt = Ref<Node>{&shown->GetNode()};
    _endSequenceCamera->GetNode().SetActive(true);
    // One that was smashed just before gets up first, where it was put last.
    if (walksToPodium && shown->IsSmashed && shown->IsAlive()) {
        co_await Wait::Seconds(_delayBeforeTeleport);
        AgentCommands::ReturnToSpawn(*shown);
    }
    if (walksToPodium)
        co_await AgentCommands::WalkTo(shown, _rewardArea, _longestWalk);
    AnnounceResult();
}

} // namespace Game::WallSmash
