#include "combat/abilities/AbilityData.h"
#include "engine/debug/DebugConsole.h"
#include "engine/platform/device/Clipboard.h"
#include "engine/render/models/ModelRenderer.h"
#include "match/Ground.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/abilities/ShotBonuses.h"
#include "match/abilities/ShotSpeed.h"
#include "match/agents/AgentMovementController.h"
#include "match/balls/BallController.h"
#include "match/modes/helpers/AgentCommands.h"
#include "match/modes/wall_smash/BoundsBounce.h"
#include "match/modes/wall_smash/DebugWallSmashOptions.h"
#include "match/serve/AgentServeController.h"
#include "match/wall_smash/WallSmashTest.h"

namespace Testing {
namespace {

using namespace Game;
using namespace Game::WallSmash;

TEST(WallHealth, IsSoManyShotsInWholeTens) {
    const struct {
        float attack;
        int shots;
        float health;
    } cases[] = {{37, 3, 110}, {5, 1, 0}, {37, 5, 180}, {37, 10, 370}, {50, 6, 300}, {3e38f, 100, 0}};
    for (const auto& [attack, shots, health] : cases)
        EXPECT_EQ(GetWallHealth(attack, shots), health) << attack << " x " << shots;
}

TEST_F(WallSmashTest, AWallTakesNoMoreThanItHasAndFallsOnce) {
    WallController& wall = *playerArea->GetWalls().front();
    wall.Initialize(120);
    std::vector<float> damages;
    int falls = 0;
    wall.OnDamaged.Subscribe(Owner::Process(), [&](const DamageInfo& info) { damages.push_back(info.DamagePoints); });
    wall.OnDestroyed.Subscribe(Owner::Process(), [&] { ++falls; });

    wall.Damage(200);
    wall.Damage(50);
    EXPECT_EQ(damages, std::vector<float>{120});
    EXPECT_EQ(wall.GetHp(), 0);
    EXPECT_EQ(falls, 1);
    EXPECT_FALSE(wall.GetNode().GetComponent<BoxCollider>()->IsEnabled());
}

TEST_F(WallSmashTest, TheRaceIsWonByTheLastStandingWall) {
    playerArea->InitializeWalls({10, 30, 0, 0}, Attack);
    int finishes = 0;
    playerArea->OnAllWallDown.Subscribe(Owner::Process(), [&] { ++finishes; });

    const auto& walls = playerArea->GetWalls();
    walls[1]->Damage(150);
    EXPECT_FLOAT_EQ(playerArea->GetNormalizedProgress(), 0.375f);
    walls[1]->Damage(150);
    EXPECT_EQ(finishes, 0);
    walls[0]->Damage(100);
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(playerArea->GetNormalizedProgress(), 1);
    EXPECT_THROW(playerArea->InitializeWalls({10, 30}, Attack), std::invalid_argument);
}

// The daily lane builds its own row of walls, sized by its agent's attack with the computer's bonus already on it.
TEST_F(WallSmashTest, ADailyLaneBuildsItsRowFromItsAgentsRaisedAttack) {
    const Ref<Node> lane = Instantiate(R"(<Scene>
        <Include template="match/wall_smash/DailyArea" id="daily" position="30 0 0"/>
    </Scene>)");
    AreaController& area = *lane->GetComponentInChildren<AreaController>();
    rival->StatProvider.AddStatModifier(Combat::SharedStatModifier{
        {.StatData = stats.Attack, .Value = 2, .ModifierType = Combat::StatModifierType::PercentMult}});
    int finishes = 0;
    area.OnAllWallDown.Subscribe(Owner::Process(), [&] { ++finishes; });

    const std::vector<int> shots{5, 10, 0, 7, 3, 1, 2};
    area.SetupWalls(shots, *rival);
    const auto& walls = area.GetWalls();
    ASSERT_EQ(walls.size(), shots.size());
    const auto tintOf = [](const WallController& wall) {
        return wall.GetNode().GetComponentInChildren<ModelRenderer>(Inactive::Include)->tint;
    };
    const Vec3 spot = area.AgentSpawnPoint->GetPosition();
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const WallController& wall = *walls[i];
        EXPECT_EQ(wall.MaxHp, GetWallHealth(2 * Attack, shots[i])) << i;
        EXPECT_EQ(wall.GetHp(), wall.MaxHp) << i;
        EXPECT_EQ(wall.GetNode().GetLocalPosition(), (Vec3{0, 0, -static_cast<float>(i)})) << i;
        const Vec3 away = Math::Normalized(wall.GetNode().GetPosition() - spot);
        EXPECT_GT(glm::dot(wall.GetNode().GetForward(), away), 0.99f) << i;
    }
    // Six colours, seven walls: the seventh starts them again.
    EXPECT_NE(tintOf(*walls[0]), tintOf(*walls[1]));
    EXPECT_EQ(tintOf(*walls[6]), tintOf(*walls[0]));

    for (std::size_t i = walls.size(); i-- > 0;) {
        EXPECT_EQ(finishes, 0) << i;
        walls[i]->Damage(walls[i]->GetHp());
    }
    EXPECT_EQ(finishes, 1);
}

// The nearest first, each turned so that the ball meets it head on as it flies away from its agent.
TEST_F(WallSmashTest, EveryWallFacesAwayFromItsAgent) {
    for (const Ref<AgentController>& agent : agents->GetAgents()) {
        float lastDistance = 0;
        for (const Ref<WallController>& wall : areas->GetAreaByAgent(*agent).GetWalls()) {
            const Vec3 away = Math::Normalized(wall->GetNode().GetPosition() - agent->GetPosition());
            EXPECT_GT(glm::dot(wall->GetNode().GetForward(), away), 0.99f);
            const float distance = glm::distance(wall->GetNode().GetPosition(), agent->GetPosition());
            EXPECT_GT(distance, lastDistance);
            lastDistance = distance;
        }
    }
}

// Even a wall worth nothing turns the ball back once, as it falls.
TEST_F(WallSmashTest, ABallThatMeetsAWallComesBackAndWearsItDown) {
    WallController& wall = *rivalArea->GetWalls().front();
    std::vector<float> damages;
    wall.OnDamaged.Subscribe(Owner::Process(), [&](const DamageInfo& info) { damages.push_back(info.DamagePoints); });
    for (const int shots : {50, 0}) {
        rivalArea->InitializeWalls({shots, 50, 50, 50}, Attack);
        damages.clear();
        const Vec3 ahead = Math::Normalized(wall.GetNode().GetPosition() - rival->GetPosition());
        balls->Spawn(rival->GetPosition() + ahead * 2.0f, rival->GetId());
        ASSERT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
        BallController& ball = *balls->GetSpawnedBalls().back();
        ball.Deflect({.AgentId = rival->GetId(), .Direction = wall.GetNode().GetForward()});
        balls->ActivateBall(ball);

        ASSERT_TRUE(RunUntil([&] { return !damages.empty(); }, 5)) << shots;
        EXPECT_LT(glm::dot(ball.GetDirection(), wall.GetNode().GetForward()), 0) << shots;
        EXPECT_EQ(damages, std::vector<float>{std::min(wall.MaxHp, ball.GetAttack())}) << shots;
        EXPECT_EQ(wall.GetHp(), wall.MaxHp - damages.front()) << shots;
        EXPECT_EQ(wall.HasFallen(), shots == 0) << shots;
        EXPECT_EQ(rivalArea->GetWalls()[1]->GetHp(), rivalArea->GetWalls()[1]->MaxHp) << shots;
        ball.Clear();
    }
}

// Its own lane makes the server its serve's receiver: a fast serve speeds up the serve, not the whole rally after it.
TEST_F(WallSmashTest, AServesSpeedLastsUntilItsServerReturnsIt) {
    AgentServeController& server = *player->GetNode().GetComponent<AgentServeController>();
    player->SetStartStat(stats.Service, 0);
    server.PrepareServe();
    balls->Spawn(player->GetPosition() + Vec3{0, 0, 2}, player->GetId());
    ASSERT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
    BallController& ball = *balls->GetSpawnedBalls().back();
    const auto getBoost = [&] {
        const auto& settings = Assets::Get<BallSettingsData>("smash");
        return ball.GetStatProvider(player->GetNode()).GetStatValue(settings.SpeedMultiplierStat);
    };

    server.Serve(ball, 1);
    ASSERT_EQ(ball.TargetAgentId, player->GetId());
    EXPECT_GT(getBoost(), 1.4f);
    ball.Deflect({.AgentId = player->GetId()});
    EXPECT_EQ(getBoost(), 1);
    ball.Clear();
}

// So does an ability's extra attack: it raises the shot, and is not laid on again at every stroke after it.
TEST_F(WallSmashTest, AShotsBonusLastsUntilItsShooterStrikesAgain) {
    balls->Spawn(player->GetPosition() + Vec3{0, 0, 2}, player->GetId());
    ASSERT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
    BallController& ball = *balls->GetSpawnedBalls().back();
    const auto& atk = Assets::Get<BallSettingsData>("smash").AtkStat;
    ball.Deflect({.AgentId = player->GetId()});
    const float plain = ball.GetAttack();

    const Owned<Combat::ShotBonuses> bonuses = Make<Combat::ShotBonuses>(
        player, Combat::SharedStatModifier{{atk, 100, Combat::StatModifierType::Flat}}, VfxTemplate{});
    bonuses->Add(ball);
    EXPECT_FLOAT_EQ(ball.GetAttack(), plain + 100);
    ball.Deflect({.AgentId = player->GetId()});
    const float afterTheShot = ball.GetAttack();
    ball.Deflect({.AgentId = player->GetId()});
    EXPECT_LT(ball.GetAttack() - afterTheShot, 100) << "the next stroke adds only its own attack";
    ball.Clear();
}

// An ability shot is meant to catch out the one it is sent at. In a lane of its own it comes back off the wall to its
// shooter, who must not miss it more often than any other stroke of its own.
TEST_F(WallSmashTest, AComputerReturnsItsOwnAbilityShotLikeAnyOther) {
    rival->AgentInfo.SkillLevel = 0.5f;
    rival->SetStartStat(stats.BonusAttack, Attack);
    IAgentShootInput& swing = *rival->GetNode().GetComponent<IAgentShootInput>();
    const Vec3 ahead = rivalArea->GetWalls().front()->GetNode().GetForward();
    const auto countMisses = [&](bool isAbilityShot) {
        int misses = 0;
        for (int i = 0; i < 30; ++i) {
            rival->GetNode().GetComponent<AgentMovementController>()->Respawn(rivalArea->AgentSpawnPoint->GetPosition(),
                                                                              {});
            RunFor(1);
            rivalArea->InitializeWalls({50, 50, 50, 50}, Attack);
            balls->Spawn(rival->GetPosition() + ahead * 2.0f, rival->GetId());
            EXPECT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
            BallController& ball = *balls->GetSpawnedBalls().back();
            ball.Deflect({.AgentId = rival->GetId(), .IsAbilityShot = isAbilityShot, .Direction = ahead});
            balls->ActivateBall(ball);
            swing.SetEnabled(true);
            EXPECT_TRUE(RunUntil([&] { return ball.HasEnded() || ball.GetTotalDeflectCount() > 1; }, 10));
            misses += ball.HasEnded();
            swing.SetEnabled(false);
            ball.Clear();
            rival->Reset();
        }
        return misses;
    };
    const int plainMisses = countMisses(false);
    EXPECT_LE(countMisses(true), plainMisses + 2) << "of 30, with " << plainMisses << " of plain strokes missed";
}

// A whirlwind swings at every ball in reach with no rest between swings; in a lane of its own the ball that it has
// just sent off is still after it, and must not be struck again, and gain its shooter's attack again, on its way out.
TEST_F(WallSmashTest, AnAgentThatNeverRestsStrikesItsShotOnceOnTheWayOut) {
    const AgentSettingsData& settings = Assets::Get<AgentSettingsData>("default");
    rival->StatProvider.AddStatModifier(
        Combat::SharedStatModifier{{settings.ShootCooldownMultiplierStat, 0, Combat::StatModifierType::PercentMult}});
    IAgentShootInput& swing = *rival->GetNode().GetComponent<IAgentShootInput>();
    swing.AutoShotType = ShotType::Good;
    rivalArea->InitializeWalls({50, 50, 50, 50}, Attack);
    const Vec3 ahead = rivalArea->GetWalls().front()->GetNode().GetForward();

    balls->Spawn(rival->GetPosition() + ahead * 1.5f, rival->GetId());
    ASSERT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
    BallController& ball = *balls->GetSpawnedBalls().back();
    ball.GetNode().GetComponent<BoundsBounce>()->SetArea(*rivalArea);
    balls->ActivateBall(ball);
    ball.Deflect({.ShotType = ShotType::Good, .AgentId = rival->GetId(), .Direction = ahead});
    swing.SetEnabled(true);

    ASSERT_TRUE(RunUntil([&] { return glm::dot(ball.GetDirection(), ahead) < 0; }, 5));
    EXPECT_EQ(ball.GetTotalDeflectCount(), 1) << "struck again on its way to the wall";
    ASSERT_TRUE(RunUntil([&] { return ball.GetTotalDeflectCount() > 1 || ball.HasEnded(); }, 5));
    EXPECT_FALSE(ball.HasEnded()) << "not struck as it came back";
    ball.Clear();
}

// An ability's extra speed, in a lane of its own, speeds the shot on its way out, not its way back to the shooter, nor
// the rally after it. Sent after somebody else, it stays.
TEST_F(WallSmashTest, AShotsSpeedLastsUntilTheWallSendsItBack) {
    const Combat::StatData* factor = Assets::Get<BallSettingsData>("smash").SpeedMultiplierStat;
    WallController& wall = *playerArea->GetWalls().front();
    playerArea->InitializeWalls({50, 50, 50, 50}, Attack);
    const Vec3 ahead = wall.GetNode().GetForward();
    const struct {
        const char* what;
        bool isOwnLane;
        float afterTheWall;
    } cases[] = {{"own lane", true, 1}, {"sent after somebody else", false, 1.6f}};
    for (const auto& [what, isOwnLane, afterTheWall] : cases) {
        balls->Spawn(player->GetPosition() + ahead * 2.0f, player->GetId());
        ASSERT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
        BallController& ball = *balls->GetSpawnedBalls().back();
        const auto getFactor = [&] { return ball.GetCurrentStatProvider().GetStatValue(factor); };
        ball.Deflect({.AgentId = player->GetId(), .Direction = ahead});
        if (!isOwnLane)
            ball.TargetAgentId = rival->GetId();
        balls->ActivateBall(ball);

        const Owned<Combat::ShotSpeed> speed = Make<Combat::ShotSpeed>(player, factor);
        speed->Add(ball, 0.6f);
        EXPECT_FLOAT_EQ(getFactor(), 1.6f) << what;
        ASSERT_TRUE(RunUntil([&] { return glm::dot(ball.GetDirection(), ahead) < 0; }, 5)) << what;
        EXPECT_FLOAT_EQ(getFactor(), afterTheWall) << what;
        ball.Deflect({.AgentId = player->GetId(), .Direction = ahead});
        EXPECT_FLOAT_EQ(getFactor(), afterTheWall) << what << ": nothing is taken back twice";
        ball.Clear();
    }
}

// A zig-zag in a lane of its own is a shot at its shooter's walls. It lets go of the ball as a wall sends it back, or
// it would drive the ball back at its shooter, who may not strike it; and when it lets go short of the walls, having
// crossed the narrow lane too often to reach the last of them, the ball flies on at them rather than home in unspent.
TEST_F(WallSmashTest, AZigZagGoesOnToTheWallsAndLetsGoThere) {
    player->SetStartStat(stats.BonusAttack, Attack);
    auto& abilities = *player->GetNode().GetComponent<Combat::AgentAbilityController>();
    const Vec3 ahead = playerArea->GetWalls().front()->GetNode().GetForward();
    abilities.OnCreated.Subscribe(player, [&] {
        Combat::AbilityTargeting targeting;
        targeting.zigZagDirection = [ahead](const BallController& /*ball*/, float magnitude) {
            return glm::cross(ahead, Axis::Up) + ahead * magnitude;
        };
        abilities.CurrentAbilityController->SetTargeting(targeting);
    });
    abilities.CreateAbility(*Assets::Get<Combat::AbilityDatabase>().GetAbilityById("zig_zag"));
    const Combat::AbilityController& zigZag = *abilities.CurrentAbilityController;

    const struct {
        const char* what;
        int standing;
        float fired;
    } cases[] = {{"near the first wall", 4, 3.5f}, {"far from the last wall", 1, 1.5f}};
    for (const auto& [what, standing, fired] : cases) {
        playerArea->InitializeWalls({50, 50, 50, 50}, Attack);
        const auto& walls = playerArea->GetWalls();
        for (std::size_t i = 0; i + standing < walls.size(); ++i)
            walls[i]->Damage(walls[i]->GetHp());
        const WallController& front = *walls[walls.size() - standing];

        // Back from the wall and coming in at the player, who fires the zig-zag at it.
        BallController* const ball = FireAtIncomingBall(abilities, fired);
        ASSERT_TRUE(ball) << what;

        const float hp = player->StatProvider.GetStatValue(stats.Hp);
        const auto isHit = [&] { return player->StatProvider.GetStatValue(stats.Hp) < hp; };
        ASSERT_TRUE(RunUntil([&] { return front.GetHp() < front.MaxHp || isHit(); }, 10)) << what;
        EXPECT_FALSE(isHit()) << what << ": the ball came back to its shooter before it met the wall";
        EXPECT_FALSE(zigZag.IsActive) << what << ": the ball is still driven as it comes back";
        ball->Clear();
        RunFor(1);
    }
}

// A blink in a lane of its own is a hard shot at its shooter's walls, and ends where a wall sends the ball back. The
// ball is home again well before the last blink, which would stop it there, beside or behind its shooter, and send it
// at the walls again from where the shooter cannot follow it, with the shooter unhittable all the while.
TEST_F(WallSmashTest, ABlinkEndsAsTheWallSendsTheBallBack) {
    player->SetStartStat(stats.BonusAttack, Attack);
    auto& abilities = *player->GetNode().GetComponent<Combat::AgentAbilityController>();
    const WallController& wall = *playerArea->GetWalls().front();
    abilities.OnCreated.Subscribe(player, [&] {
        Combat::AbilityTargeting targeting;
        targeting.targetDirection = [&wall](const BallController& ball) {
            return Ground::Direction(ball.GetPosition(), wall.GetNode().GetPosition());
        };
        abilities.CurrentAbilityController->SetTargeting(targeting);
    });
    abilities.CreateAbility(*Assets::Get<Combat::AbilityDatabase>().GetAbilityById("blink"));
    const Combat::AbilityController& blink = *abilities.CurrentAbilityController;
    playerArea->InitializeWalls({50, 50, 50, 50}, Attack);
    const Vec3 ahead = wall.GetNode().GetForward();

    BallController* const shot = FireAtIncomingBall(abilities, 1.5f);
    ASSERT_TRUE(shot);
    BallController& ball = *shot;

    ASSERT_TRUE(RunUntil([&] { return wall.GetHp() < wall.MaxHp; }, 5));
    EXPECT_GE(wall.MaxHp - wall.GetHp(), 7 * Attack) << "the wall took the shot without its bonus";
    EXPECT_FALSE(blink.IsActive) << "still blinking on its way back";
    EXPECT_TRUE(player->HitEnabled);
    EXPECT_EQ(ball.GetNode().GetLocalScale(), Vec3{1});
    RunFor(1);
    EXPECT_TRUE(ball.HasEnded() || glm::dot(ball.GetDirection(), ahead) < 0) << "sent at the walls again";
    ball.Clear();
}

TEST_F(WallSmashTest, ABallIsHeldInItsBoxUntilItEnds) {
    balls->Spawn(player->GetPosition() + Vec3{0, 0, 2}, player->GetId());
    ASSERT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
    BallController& ball = *balls->GetSpawnedBalls().back();
    BoundsBounce& bounds = *ball.GetNode().GetComponent<BoundsBounce>();
    const float speed = ball.GetCurrentStatProvider().GetStatValue(Assets::Get<BallSettingsData>("smash").SpeedStat);
    bounds.SetBounds({{-5, -5, -20}, {5, 5, 20}});
    ball.GetNode().SetPosition({4.8f, ball.GetPosition().y, -8});
    ball.SetDirection({1, 0, 0});

    Step();
    EXPECT_LT(ball.GetDirection().x, -0.9f);
    EXPECT_NEAR(ball.GetPosition().x, 5 - ball.GetRadius() - 0.01f, 0.02f);
    EXPECT_GT(ball.GetCurrentStatProvider().GetStatValue(Assets::Get<BallSettingsData>("smash").SpeedStat), speed);

    ball.Clear();
    EXPECT_FALSE(bounds.GetBounds());
}

// Before a serve the agent's old balls go, the one in play and the one still waiting alike, and nobody else's.
TEST_F(WallSmashTest, ClearingAnAgentsBallsLeavesEveryoneElses) {
    for (const Ref<AgentController>& agent : {player, player, rival})
        balls->Spawn(agent->GetPosition() + Vec3{0, 0, 2}, agent->GetId());
    ASSERT_TRUE(RunUntil([&] { return balls->GetSpawnedBalls().size() == 3; }));
    const auto isPlayers = [&](const Ref<BallController>& ball) { return ball->TargetAgentId == player->GetId(); };
    balls->ActivateBall(**std::ranges::find_if(balls->GetSpawnedBalls(), isPlayers));

    balls->ClearBallsOf(player->GetId());
    Step();
    EXPECT_TRUE(balls->GetActiveBalls().empty());
    ASSERT_EQ(balls->GetSpawnedBalls().size(), 1);
    EXPECT_EQ(balls->GetSpawnedBalls().front()->TargetAgentId, rival->GetId());
}

// A rest after a hit must not wake a computer's agent that has since been smashed, knocked out, or whose match is over.
TEST_F(WallSmashTest, AComputerHitAndThenStoppedNeverWalksAgain) {
    const float cooldown = Assets::Get<AgentSettingsData>("default").InputCooldownOnHit;
    IAgentMoveInput& footwork = *rival->GetNode().GetComponent<IAgentMoveInput>();
    const struct {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        {"nothing", [] {}},
        {"smash",
         [&] { rival->Hit({.DamagePoints = 1, .Source = &player->GetNode(), .DamageType = DamageType::Smashed}); }},
        {"knock-out", [&] { rival->Hit({.DamagePoints = 1000, .Source = &player->GetNode()}); }},
        {"match end", [&] { AgentCommands::SetControlsEnabled(*rival, false); }},
    };
    for (const auto& [what, stop] : cases) {
        rival->GetNode().GetComponent<AgentMovementController>()->Respawn(rivalArea->AgentSpawnPoint->GetPosition(),
                                                                          {});
        rival->StatProvider.SetStat(stats.Hp, 100);
        footwork.SetEnabled(true);
        rival->Hit({.DamagePoints = 1, .Source = &player->GetNode()});
        EXPECT_FALSE(footwork.IsEnabled()) << what;
        stop();
        RunFor(cooldown + 0.5);
        EXPECT_EQ(footwork.IsEnabled(), std::string_view{what} == "nothing") << what;
    }
}

// The winner's walk to the podium ends on it, however far a step carries it, and ends anyway when it is too far.
TEST_F(WallSmashTest, TheWalkToThePodiumEndsOnItOrAfterTheLongestWalk) {
    constexpr float LongestWalk = 3.5f;
    const Ref<Node> podium = Instantiate("<Node/>");
    const auto movement = player->GetNode().GetComponent<AgentMovementController>();
    const struct {
        float speed;
        float distance;
    } cases[] = {{1, 2.03f}, {4, 5.37f}, {15, 6.11f}, {1, 100}};
    for (const auto& [speed, distance] : cases) {
        // Out in the open, away from the lanes; the last is too far to reach in time.
        const Vec3 start{40, 0, 40};
        movement->Respawn(start, {});
        Step();
        podium->SetPosition(start + Vec3{distance, 0, 0});
        player->StatProvider.SetStat(Assets::Get<AgentSettingsData>("default").MovementSpeedMultiplierStat, speed);
        const double begin = Time::GetTime();
        const RoutineHandle walk = player->StartRoutine(AgentCommands::WalkTo(player, podium, LongestWalk));
        ASSERT_TRUE(RunUntil([&] { return !walk.IsRunning(); }, LongestWalk + 1)) << speed << " " << distance;

        const double took = Time::GetTime() - begin;
        // The node catches up with its last step, and then stays put.
        RunFor(0.5);
        const Vec3 rest = player->GetPosition();
        RunFor(0.5);
        EXPECT_LT(Ground::Distance(player->GetPosition(), rest), 1e-3f) << speed << " " << distance;

        const float stepTravel =
            Assets::Get<AgentSettingsData>("default").MovementSpeed * speed * Time::GetFixedDeltaTime();
        if (distance < 50) {
            EXPECT_LE(Ground::Distance(rest, podium->GetPosition()), stepTravel * 1.01f) << speed << " " << distance;
            EXPECT_LT(took, LongestWalk) << speed << " " << distance;
        } else {
            EXPECT_NEAR(took, LongestWalk, 0.05) << "too far to reach";
        }
    }
}

// The race's settings have no template for the live event: its shot counts come out as an empty list.
TEST_F(WallSmashTest, TheDailyPageCopiesTheWallConfig) {
    Scope().InstantiateAndBind<DailyWallSmash::DebugWallSmashOptions>();
    System<DebugConsole>().Find("Daily Wall Smash/Copy Wall Config To Clipboard")->write({});
    const std::string json = "{\n    \"challengeId\": \"\",\n    \"wallCount\": []\n}";
    EXPECT_EQ(System<Clipboard>().GetText(), json);
    EXPECT_EQ(Assets::Get<WallSmashSettingsData>("race").config, json);
    EXPECT_FALSE(System<DebugConsole>().Find("Wall Smash/Copy Wall Config To Clipboard"));
}

} // namespace
} // namespace Testing
