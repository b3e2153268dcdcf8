/*
 * Plays touches, computer input, serves and a debug command on the court of RallyTest and checks
 * what the agents and the ball make of them. The fixture leaves the controls off, so a test
 * switches on the ones it needs. Touches go in through the engine's Input system and take whole
 * frames to arrive, while hits and deflections are called directly. Counters for analytics are
 * made before the action, since they can count only what happens after that.
 */
#include "engine/debug/DebugConsole.h"
#include "engine/physics/movement/PathWalker.h"
#include "match/RallyTest.h"
#include "match/ai/AiShootInputController.h"
#include "match/arena/ArenaController.h"
#include "match/serve/PlayerServeInputController.h"
#include "match/time/TimeScaleManager.h"
#include "match/tracking/PlayerDeflectCounter.h"
#include "match/tracking/PlayerServeCounter.h"

namespace Game {
namespace {

class Controls : public Testing::RallyTest {
protected:
    /// Moves that far in the last frame before it lifts.
    void Flick(Vec2 movement = {}) {
        // Each phase of the touch gets a frame of its own, so a flick takes three frames in all.
        // Without movement it is a plain tap.
        const Vec2 start{200, 300};
        System<Input>().Press(start);
        Step();
        System<Input>().Move(start + movement);
        Step();
        System<Input>().Release(start + movement);
        Step();
    }

    void WaitUntilBallIsAt(const BallController& ball, float normalizedDistance) {
        // The distance shrinks as the ball flies in, so this returns in the first checked frame at
        // or below the limit. The helper returns void because ASSERT_TRUE needs that.
        const auto& input = Part<PlayerShootInputController>(player);
        ASSERT_TRUE(RunUntil([&] { return input.GetNormalizedDistance(ball) <= normalizedDistance; }, 5));
    }
};

TEST_F(Controls, ALiftedFingerSwingsAndAFlickAims) {
    const auto counter = Scope().Instantiate<PlayerDeflectCounter>();
    Part<IAgentShootInput>(player).SetEnabled(true);

    BallController* ball = &Launch(rival);
    // At 1.5 the ball is still out of reach. The swing is held until the ball comes near, which is
    // why the return is checked 0.3 seconds later and counts as Early.
    WaitUntilBallIsAt(*ball, 1.5f);
    Flick();
    RunFor(0.3);
    EXPECT_EQ(ball->TargetAgentId, rival->GetId()) << "a swing that is a little early waits for the ball";
    // Ends this ball before the next launch, so that the second flick has a single ball to meet.
    ball->Clear();

    ball = &Launch(rival);
    WaitUntilBallIsAt(*ball, 0.85f);
    Flick({120, 120});
    // Equal parts sideways and forwards make a diagonal of length one, whose x is the root of 0.5,
    // about 0.707.
    EXPECT_NEAR(ball->LastDeflectInfo.Direction.value().x, std::sqrt(0.5f), 0.001f);

    VornGames::Framework::Analytics::Parameters parameters;
    counter->AddToParameters(parameters);
    EXPECT_EQ(parameters.At("hit_types"), (Json{{"Early", 1}, {"Perfect", 1}}));
    EXPECT_EQ(parameters.At("input_types"), (Json{{"Release", 1}, {"Swipe", 1}}));
    EXPECT_EQ(parameters.At("finger_types"), (Json{{"Single", 2}}));
}

TEST_F(Controls, NoSwingComesOfACooldownAPauseOrACancelledTouch) {
    int swings = 0;
    player->OnShootBegin.Subscribe(player, [&] { ++swings; });
    Part<IAgentShootInput>(player).SetEnabled(true);

    // The second flick follows at once and falls into the cooldown of the first, so the pair makes
    // one swing. The second of waiting then clears the cooldown, so it cannot be what stops the
    // cancelled touch.
    Flick();
    Flick();
    RunFor(1);
    System<Input>().Press({200, 300});
    Step();
    System<Input>().CancelTouches();
    Step(2);
    TimeScaleManager::Instance().SetPaused(true);
    Flick();
    EXPECT_EQ(swings, 1);

    TimeScaleManager::Instance().SetPaused(false);
    // Shows that the controls still work, so the silence before came from the pause and not from a
    // dead input.
    Flick();
    EXPECT_EQ(swings, 2);
}

TEST_F(Controls, ARestWakesOnlyAnAgentWhoIsStillInTheMatch) {
    auto& move = Part<IAgentMoveInput>(rival);
    auto& shoot = Part<IAgentShootInput>(rival);
    const auto setBoth = [&](bool isOn) {
        move.SetEnabled(isOn);
        shoot.SetEnabled(isOn);
    };
    // Each case names what happens during the rest and whether the controls come back after it.
    // Death stands last because it takes all the health and nothing in the loop restores it.
    const std::tuple<const char*, std::function<void()>, bool> cases[]{
        {"nothing", [] {}, true},
        {"smash", [&] { rival->Hit({.DamageType = DamageType::Smashed}); }, false},
        {"end of the match", [&] { setBoth(false); }, false},
        {"death", [&] { rival->Hit({.DamagePoints = FullHp}); }, false}};

    for (const auto& [name, happen, wakes] : cases) {
        SCOPED_TRACE(name);
        setBoth(true);
        rival->BeginShoot();
        rival->Hit({});
        EXPECT_FALSE(move.IsEnabled() || shoot.IsEnabled());
        happen();
        RunFor(2);
        EXPECT_EQ(move.IsEnabled(), wakes);
        EXPECT_EQ(shoot.IsEnabled(), wakes);
    }
}

TEST_F(Controls, ASkilledComputerReturnsMoreAndBetter) {
    // Counts perfect returns first and smashes second, over 25 balls at full speed. Launch sends a
    // Good ball, so a Perfect one at the end is the rival's doing.
    const auto countPerfectAndMissed = [&](float skill) {
        rival->AgentInfo.SkillLevel = skill;
        std::pair counts{0, 0};
        for (int i = 0; i < 25; ++i) {
            // Gets the rival up again. Otherwise one smash would be counted anew for each later
            // ball.
            rival->Reset();
            Part<IAgentShootInput>(rival).SetEnabled(true);
            BallController& ball = Launch(player);
            ball.SetStat(ballSettings.SpeedStat, ballSettings.MaxSpeed);
            RunUntil([&] { return ball.HasEnded() || ball.TargetAgentId == player->GetId(); });
            counts.first += ball.ShotType == ShotType::Perfect;
            counts.second += rival->IsSmashed;
            ball.Clear();
        }
        return counts;
    };
    const auto [noviceStars, noviceMisses] = countPerfectAndMissed(0);
    const auto [expertStars, expertMisses] = countPerfectAndMissed(1);

    EXPECT_EQ(noviceStars, 0);
    EXPECT_GT(expertStars, 5);
    // With 3 misses by the expert, the novice needs at least 7 to pass. With none, a single one is
    // enough.
    EXPECT_GT(noviceMisses, 2 * expertMisses);
}

TEST_F(Controls, TheBallIsJudgedWhereItIsSeen) {
    const auto& input = Part<PlayerShootInputController>(player);
    BallController& ball = SpawnBallFor(player);
    RunFor(1);
    // Taken before this test adds its own camera, as the measure for both views below.
    const float onTheGround = input.GetNormalizedDistance(ball);
    const auto camera = Instantiate(R"(<Node position="0 200 -7" rotation="90 0 0"><Camera/></Node>)");
    EXPECT_NEAR(input.GetNormalizedDistance(ball), onTheGround, 0.01f) << "from straight above";

    // Seen from here, a ball one unit above z -5 lines up with the ground at about z -3.1, which
    // is farther from the player at z -7.
    camera->SetPosition({0, 10, -22});
    camera->LookAt(player->GetPosition());
    EXPECT_GT(input.GetNormalizedDistance(ball), onTheGround + 0.05f) << "from behind, its height puts it farther off";
}

TEST_F(Controls, InADeathmatchTheComputerRoamsRoundTheCentrepiece) {
    const auto arena = Instantiate(R"(<Node scale="18"><PathObstacle radius="2"/></Node>)");
    // Arena and obstacle are bound before the agent is made, so that its parts can find them.
    Scope().Bind(arena->AddComponent<ArenaController>());
    Scope().Bind(arena->GetComponent<PathObstacle>());
    const auto roamer = Assets::Get<Template>("match/agents/DeathmatchAiAgent").Instantiate();
    roamer->GetComponent<AgentMovementController>()->Respawn({5, 0, 0}, Math::LookRotation(Axis::Forward));

    float travelled = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        const Vec3 before = roamer->GetPosition();
        Step();
        // Adds up the path frame by frame, so walking in circles counts. To pass 60 in 3000 frames
        // the agent must cover more than 0.02 a frame on average.
        travelled += glm::distance(before, roamer->GetPosition());
        ASSERT_GT(glm::length(roamer->GetPosition()), 2);
        ASSERT_LT(glm::length(roamer->GetPosition()), 9);
    }
    EXPECT_GT(travelled, 60);
}

TEST_F(Controls, AServeTakesTheCursorsStrengthAndGivesTheControlsBack) {
    const auto counter = Scope().Instantiate<PlayerServeCounter>();
    const auto overlay = Instantiate(R"(<Include template="match/serve/ServeOverlay"/>)");
    auto& server = Part<AgentServeController>(player);
    auto& input = Part<PlayerServeInputController>(player);
    server.PrepareServe();
    BallController& ball = SpawnBallFor(player);
    // There is no match to do this, so the test itself ends the serve input and puts the ball in
    // play.
    server.OnServe.Subscribe(player, [&] {
        input.SetEnabled(false);
        balls->ActivateBall(ball);
    });

    input.SetEnabled(true);
    // Leaves three frames for Flick, whose release is read in the third, so the serve falls at the
    // end of the third full bar time.
    RunFor(server.GetServeData().CursorFullBarTime * 3 - 3 * FrameTime);
    EXPECT_TRUE(overlay->Find("instructionGroup")->IsActive());
    Flick({0, -150});

    EXPECT_EQ(ball.LastDeflectInfo.ServeType, ServeType::Insane);
    EXPECT_GT(ball.GetDirection().z, 0.99f) << "a swipe backwards does not aim";
    EXPECT_FALSE(overlay->Find("serveBar")->IsActive());
    EXPECT_TRUE(overlay->Find("insaneServe")->IsActive());
    VornGames::Framework::Analytics::Parameters parameters;
    counter->AddToParameters(parameters);
    EXPECT_EQ(parameters.At("service_types"), (Json{{"Insane", 1}}));

    RunFor(0.5);
    EXPECT_TRUE(player->HitEnabled);
    // The fixture switched both off and this test switches only the serve input, so the serve
    // itself has to turn them on.
    EXPECT_TRUE(Part<IAgentMoveInput>(player).IsEnabled() && Part<IAgentShootInput>(player).IsEnabled());

    const auto getBoost = [&] {
        // Reads what the ball holds for the server's node, also after the rival's strike. The
        // boost must be gone there, not merely replaced by the rival's value.
        return ball.GetStatProvider(player->GetNode()).GetStatValue(ballSettings.SpeedMultiplierStat);
    };
    ball.Deflect({.AgentId = player->GetId()});
    EXPECT_GT(getBoost(), 1.4f);
    ball.Deflect({.AgentId = rival->GetId()});
    EXPECT_EQ(getBoost(), 1);
}

TEST_F(Controls, TheDebugPageLeavesAnAgentLowOnHealth) {
    System<DebugConsole>().Find(" (player)/Force low hp")->write({});

    // LowHealth is a share of the full health: 0.25, for example, would leave 250 of 1000.
    EXPECT_FLOAT_EQ(GetHp(player), FullHp * agentSettings.LowHealth);
}

} // namespace
} // namespace Game
