/*
 * Moves a trigger ball through a small arena and checks which colliders it enters and where, then
 * asks Physics the same kind of question directly. The ball is swept: each Step covers the whole
 * way since the last one, and ResetSweep forgets that way after a jump. The fixture writes the
 * name of everything the ball enters into met, in order.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class ColliderTest : public Testing::EngineTest {
protected:
    ColliderTest() {
        // The near wall begins at z = 4.95 and the ball has a radius of 0.5, so they touch with
        // the ball at 4.45. The agent is scaled to a radius of 1 around z = -5, so the ball
        // touches it at -3.5.
        arena = Instantiate(R"(
            <Node>
              <Node id="far" layer="Wall" position="0 0 7"><BoxCollider size="6 2 0.1" isTrigger="true"/></Node>
              <Node id="near" layer="Wall" position="0 0 5"><BoxCollider size="6 2 0.1" isTrigger="true"/></Node>
              <Node id="agent" layer="Agent" position="0 -1 -5" scale="2"><CapsuleCollider center="0 1 0"/></Node>
              <Node id="slanted" position="10 0 0" rotation="0 45 0"><BoxCollider size="2"/></Node>
              <Node id="ball" layer="Ball"><SphereCollider isTrigger="true" isSwept="true" meets="Wall Agent"/></Node>
            </Node>)");
        ball = arena->Find("ball");
        Get("ball")->OnTriggerEnter.Subscribe(arena, [this](Collider& other) { met.push_back(other.GetNode().name); });
        Step();
    }

    Ref<Collider> Get(std::string_view name) const { return arena->Find(name)->GetComponent<Collider>(); }

    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            ball->SetPosition(ball->GetPosition() + stride);
            Step();
        }
    }

    Ref<Node> arena, ball;
    Vec3 stride;
    std::vector<std::string> met;
};

TEST_F(ColliderTest, ABallOfAnySpeedBouncesOffTheNearSideOfTheFirstThingInItsWay) {
    // Turns the ball round from within the event, so the next Fly already heads for the agent.
    Get("near")->OnTriggerEnter.Subscribe(arena, [this] { stride = -stride; });
    for (const float speed : {0.07f, 0.9f, 3.0f, 50.0f}) {
        ball->SetPosition({});
        // Without this the way back to the start would be swept too and could enter things on its
        // own.
        Get("ball")->ResetSweep();
        Step();
        met.clear();
        stride = {0, 0, speed};
        // At 0.07 a frame the 12.4 units there and back take about 180 frames, so the limit only
        // stops a ball that never arrives.
        for (int frame = 0; frame < 500 && met.size() < 2; ++frame) {
            Fly(1);
            // Holds even at 50 a frame, which would carry the ball past both walls: it is set back
            // to where it touched.
            ASSERT_LT(ball->GetPosition().z, 4.46f);
        }
        EXPECT_THAT(met, ElementsAre("near", "agent")) << speed;
        EXPECT_NEAR(ball->GetPosition().z, -3.5f, 0.01f);
    }
}

TEST_F(ColliderTest, PassingThroughEntersOnceAndAJumpEntersNothing) {
    stride = {0, 0, 0.2f};
    // Sixty frames of 0.2 end at z = 12, behind both walls.
    Fly(60);
    EXPECT_THAT(std::exchange(met, {}), ElementsAre("near", "far"));

    ball->SetPosition({});
    Get("ball")->ResetSweep();
    stride = {1, 0, 0};
    Fly(20);
    EXPECT_TRUE(met.empty()) << "the slanted box is on a layer that the ball does not meet";
}

TEST_F(ColliderTest, WhatMovesOrAppearsOnAStillBallEntersItEvenWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    arena->Find("agent")->SetPosition({});
    Step(3);
    // Switched off and on between two frames, the collider still counts as new and is entered a
    // second time.
    Get("agent")->SetEnabled(false);
    Get("agent")->SetEnabled(true);
    Step(3);
    EXPECT_THAT(met, ElementsAre("agent", "agent"));
}

TEST_F(ColliderTest, AHandlerThatEndsTheBallSparesWhateverElseItTouched) {
    // Subscribed after the fixture's handler, so the first name is noted before the ball is gone.
    // Both walls then stand on the ball, but the second must not be reported.
    Get("ball")->OnTriggerEnter.Subscribe(arena, [this] { ball->DestroyNow(); });
    arena->Find("near")->SetPosition({});
    arena->Find("far")->SetPosition({});
    Step(2);
    EXPECT_EQ(met.size(), 1U);
}

TEST_F(ColliderTest, QueriesFindTheNearestOnTheirLayers) {
    const LayerMask walls = LayerMask::Of({"Wall"});
    // The direction is three units long, yet the distance comes out in world units.
    const auto hit = Physics::SphereCast({}, 0.5f, {0, 0, 3}, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, Get("near"));
    EXPECT_NEAR(hit->distance, 4.45f, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    // The wall is 4.45 away, just out of reach of 4.
    EXPECT_FALSE(Physics::SphereCast({}, 0.5f, Axis::Forward, walls, 4));
    EXPECT_FALSE(Physics::SphereCast({}, 0.5f, {}, walls));
    // The wall ends at x = 3. A sphere of 0.5 at 3.4 still grazes it, while the ray on the next
    // line passes by.
    EXPECT_TRUE(Physics::SphereCast({3.4f, 0, 0}, 0.5f, Axis::Forward, walls));
    EXPECT_FALSE(Physics::Raycast({3.4f, 0, 0}, Axis::Forward, walls));
    // The box is turned by 45 degrees, so its edge faces the ray at 10 - 1.414 = 8.586.
    EXPECT_NEAR(Physics::Raycast({1, 0, 0}, Axis::Right, {}).value().point.x, 8.586f, 0.01f);

    std::array<Ref<Collider>, 2> found;
    // Reaches from 5.1 to 6.9 and misses each wall by 0.05.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 0.9f, walls, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.01f, walls, found), 1);
    // More lies within reach, but the count stops at the two places of the array.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 50, {}, found), 2);

    EXPECT_LT(glm::distance(Get("agent")->GetClosestPoint({0, 9, -5}), Vec3{0, 3, -5}), 0.01f);
    // A point inside the collider is its own closest point.
    EXPECT_EQ(Get("slanted")->GetClosestPoint({10.2f, 0, 0}), Vec3(10.2f, 0, 0));
    EXPECT_NEAR(Get("slanted")->GetBounds().GetSize().x, 2.828f, 0.01f);
}

} // namespace
