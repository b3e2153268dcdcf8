/*
 * Puts balls just past a wall and checks in a single frame whether they are turned back. The court
 * comes from RallyTest and the ring is added here, so that both kinds of ball find their arena.
 */
#include "match/RallyTest.h"
#include "match/arena/ArenaController.h"
#include "match/balls/movement/IWallBounce.h"

namespace Game {
namespace {

/// A ball in play by the wall of either arena, whichever way it is flying.
class Walls : public Testing::RallyTest {
protected:
    Walls() {
        const Ref<Node> ring = Instantiate(R"(<Node scale="18.9 1 18.9"><ArenaController/></Node>)");
        // Bound before any ball is spawned, so the deathmatch ball can find the ring.
        Scope().Bind(ring->GetComponent<ArenaController>());
    }

    BallController& LaunchFrom(const char* ballTemplate, Vec3 position, Vec3 direction) {
        balls->Spawn(position, rival->GetId(), Prefab<BallController>{&Assets::Get<Template>(ballTemplate)});
        EXPECT_TRUE(RunUntil([&] { return !balls->GetSpawnedBalls().empty(); }));
        BallController& ball = *balls->GetSpawnedBalls().back();
        ball.Deflect({.AgentId = player->GetId()});
        balls->ActivateBall(ball);
        // Place and direction are set last, because the strike aims the ball at the rival and
        // would undo a direction given earlier.
        ball.GetNode().SetPosition(position);
        ball.SetDirection(direction);
        return ball;
    }
};

TEST_F(Walls, TurnOnlyABallThatIsOnItsWayOut) {
    struct Case {
        const char* ball;
        Vec3 position, direction;
        bool turns;
    };
    // Just beyond the right-hand wall of the court, and beyond the ring's edge at its right.
    for (const Case& each : {Case{"match/balls/ClassicBall", {5.4f, 0.5f, 0}, {1, 0, 0}, true},
                             {"match/balls/ClassicBall", {5.4f, 0.5f, 0}, {-1, 0, 0}, false},
                             {"match/balls/DeathmatchBall", {9.2f, 0.5f, 0}, {0.6f, 0, 0.8f}, true},
                             {"match/balls/DeathmatchBall", {9.2f, 0.5f, 0}, {-0.6f, 0, 0.8f}, false}}) {
        SCOPED_TRACE(fmt::format("{} flying {}", each.ball, each.direction.x > 0 ? "out" : "in"));
        BallController& ball = LaunchFrom(each.ball, each.position, each.direction);
        const float speed = ball.GetUnlimitedSpeed();
        int bounces = 0;
        ball.GetNode().GetComponent<IWallBounce>()->OnBounce.Subscribe(&ball, [&](Vec3) { ++bounces; });

        Step();

        EXPECT_EQ(bounces, each.turns ? 1 : 0);
        // True for all four cases: an outgoing ball is turned, and an incoming one already has a
        // negative x and must keep it.
        EXPECT_EQ(ball.GetDirection().x < 0, true) << "heads back in either way";
        // A bounce speeds the ball up, so unchanged speed is further proof that an incoming ball
        // was left alone.
        EXPECT_EQ(ball.GetUnlimitedSpeed() > speed, each.turns);
        ball.Clear();
        Step();
    }
}

} // namespace
} // namespace Game
