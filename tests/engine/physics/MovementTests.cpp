/*
 * Drives a character against walls and a walker round an obstacle, and checks the ground they
 * cover frame by frame. The character is moved by the fixture's handler, which hands wanted to the
 * mover on each fixed update, so a test just sets wanted and steps. The walker finds its own way
 * once it has a destination.
 */
#include "engine/physics/movement/CharacterMover.h"
#include "engine/physics/movement/PathWalker.h"
#include "engine/runtime/FrameLoop.h"
#include "support/EngineTest.h"

namespace {

class MovementTest : public Testing::EngineTest {
protected:
    MovementTest() {
        // The wall faces are at z = 4.9 and x = 7.9, and the capsule has a radius of 0.5, so the
        // hero stops at 4.4 and 7.4. The box at z = 2 is a trigger and must not hold it up.
        arena = Instantiate(R"(
            <Node>
              <Node position="0 -0.5 0"><BoxCollider size="100 1 100"/></Node>
              <Node position="0 1 5"><BoxCollider size="100 4 0.2"/></Node>
              <Node position="8 1 0"><BoxCollider size="0.2 4 100"/></Node>
              <Node position="0 1 2"><BoxCollider size="100 4 0.2" isTrigger="true"/></Node>
              <Node id="hero"><CapsuleCollider center="0 1 0"/><CharacterMover/></Node>
            </Node>)");
        hero = arena->Find("hero");
        mover = hero->GetComponent<CharacterMover>();
        FrameLoop::On(Phase::FixedUpdate).Subscribe(mover, [this] {
            // Set anew each time because Move takes away whatever the walls stop.
            mover->velocity = wanted;
            mover->Move();
        });
    }

    Ref<Node> arena, hero;
    Ref<CharacterMover> mover;
    Vec3 wanted;
};

TEST_F(MovementTest, ACharacterSlidesAlongAWallIntoTheCorner) {
    wanted = {3, 0, 6};
    Step(120);
    // Two seconds at 3 a second, although the wall stops the motion along z on the way.
    EXPECT_NEAR(hero->GetPosition().x, 6, 0.15f) << "the wall takes none of the speed along it";
    EXPECT_NEAR(hero->GetPosition().z, 4.4f, 0.02f);
    wanted = {300, 0, 100};
    Step(30);
    EXPECT_LT(glm::distance(hero->GetPosition(), Vec3{7.4f, 0, 4.4f}), 0.02f);
    // Of more than 300 wanted, the corner leaves almost nothing.
    EXPECT_LT(glm::length(mover->velocity), 1);

    wanted = {};
    // Puts the hero 0.2 into the wall, from where it has to be pushed out without any velocity.
    mover->Teleport({0, 0, 4.6f});
    Step(5);
    EXPECT_NEAR(hero->GetPosition().z, 4.4f, 0.02f);
}

TEST_F(MovementTest, ACharacterMovesEvenlyFromFrameToFrameAtAnyTimeScale) {
    wanted = {-6, 0, 0};
    for (const float scale : {1.0f, 0.2f, 0.0f, 1.0f}) {
        Time::SetTimeScale(scale);
        Time::SetFixedDeltaTime(scale * Time::DefaultFixedDeltaTime);
        // Lets the motion settle after the change of scale before it is measured.
        Step(20);
        for (int frame = 0; frame < 30; ++frame) {
            const float before = hero->GetPosition().x;
            Step();
            // At 6 a second a frame covers 0.1. At scale 0 the tolerance is 0 as well, so the hero
            // must not stir.
            ASSERT_NEAR(before - hero->GetPosition().x, 0.1f * scale, 0.021f * scale) << scale;
        }
    }
}

TEST_F(MovementTest, AWalkerTakesTheShortWayRoundItsObstacle) {
    const auto pillar =
        Instantiate(R"(<Node position="1 0 0"><PathObstacle radius="1.5"/></Node>)")->GetComponent<PathObstacle>();
    const Ref<Node> marker = Instantiate(R"(<Node><PathWalker speed="6"/></Node>)");
    const Ref<PathWalker> walker = marker->GetComponent<PathWalker>();

    // The end differs from the target when that lies too close to the pillar: (0, 0, 0) is 1 from
    // its centre, so the walker stops at (-1, 0, 0), 2 away.
    struct Trip {
        Vec3 to, end;
        float length;
    };
    // The first trip runs 3.464 to the circle of radius 2 round the pillar, 2.094 along a sixth of
    // it, and 3.464 on to the target: 9.02 in all. The second has a clear line.
    for (const Trip& trip :
         {Trip{{5, 0, 0}, {5, 0, 0}, 9.02f}, Trip{{-3, 0, 4}, {-3, 0, 4}, 4}, Trip{{0, 0, 0}, {-1, 0, 0}, 2}}) {
        walker->Teleport({-3, 0, 0});
        walker->SetDestination(trip.to, pillar);
        float walked = 0;
        while (walker->HasPath()) {
            const Vec3 before = marker->GetPosition();
            Step();
            walked += glm::distance(before, marker->GetPosition());
            ASSERT_GT(glm::distance(marker->GetPosition(), Vec3{1, 0, 0}), 1.999f);
        }
        EXPECT_NEAR(walked, trip.length, 0.01f);
        EXPECT_LT(glm::distance(marker->GetPosition(), trip.end), 1e-3f);
    }
}

} // namespace
