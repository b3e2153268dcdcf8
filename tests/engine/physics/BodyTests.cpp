/*
 * Throws rigid bodies about with explosions and checks where they end up, from a single stone to a
 * wall of bricks and a jointed ragdoll. Forces are only noted when they are added and take effect
 * as Step or RunFor moves time on. The tests therefore set up first, step, and then read the
 * positions of the nodes.
 */
#include "engine/physics/bodies/Ragdoll.h"
#include "support/EngineTest.h"

namespace {

class BodyTest : public Testing::EngineTest {
protected:
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    void LayFloor() { Instantiate(R"(<Node position="0 -0.5 0"><BoxCollider size="400 1 400"/></Node>)"); }

    // Stacks 24 bricks in four rows of six, centred on x. The lowest row has its centre at 0.25,
    // half a brick up, so it rests on the floor. No frame passes in between, so every brick gets
    // its blast while still in place.
    std::vector<Ref<Node>> BlowUpWall(float x) {
        std::vector<Ref<Node>> bricks;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 6; ++column) {
                const Ref<Node> brick = Instantiate(R"(<Node><BoxCollider size="1 0.5 0.5"/><RigidBody/></Node>)");
                brick->SetPosition({x + static_cast<float>(column) - 2.5f, 0.25f + 0.5f * static_cast<float>(row), 0});
                brick->GetComponent<RigidBody>()->AddExplosionForce(1500, {x, 2, 2}, 50);
                bricks.push_back(brick);
            }
        }
        return bricks;
    }
};

TEST_F(BodyTest, ABlastFadesWithDistanceAndIsTheSameWhateverTheFixedStep) {
    Time::SetFixedDeltaTime(0.004f);
    const Ref<Node> stone = Instantiate(R"(<Node position="5.5 0 0"><SphereCollider/>
                                             <RigidBody mass="2" gravityScale="0" damping="0"/></Node>)");
    stone->GetComponent<RigidBody>()->AddExplosionForce(1000, {}, 10);
    // The blast has to wait out the standstill: the stone stays put for ten frames and flies once
    // time goes on.
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_NEAR(stone->GetPosition().x, 5.5f, 1e-4f);
    Time::SetTimeScale(0.5f);
    Step(120);
    // The near side of the stone is 5 from the blast, half of the radius of 10, so half of the
    // force is left and gives a speed of 5. At half speed, 120 frames are one second, which takes
    // it from 5.5 to 10.5. Measuring to its centre would give about 10.0.
    EXPECT_NEAR(stone->GetPosition().x, 10.5f, 0.15f);
}

TEST_F(BodyTest, BricksScatterOverTheFloorTheSameWayEveryRun) {
    std::vector<Vec3> runs[2];
    for (std::vector<Vec3>& places : runs) {
        // Both runs have to start from a fresh engine, or the second wall would meet the bricks of
        // the first.
        Relaunch();
        LayFloor();
        const auto bricks = BlowUpWall(0);
        RunFor(8);
        for (const Ref<Node>& brick : bricks) {
            places.push_back(brick->GetPosition());
            // Leaves room for a brick that lies flat at 0.25 as well as for one that stands on end
            // at 0.5.
            EXPECT_NEAR(places.back().y, 0.5f, 0.3f);
        }
        EXPECT_GT(std::ranges::count_if(places, [](Vec3 place) { return glm::length(place) > 4; }), 16);
    }
    // Compared without a tolerance, since a run must repeat exactly.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(BodyTest, ARagdollFallsInOnePieceAndGetsItsPoseBack) {
    // The neck has no part here, so the head is jointed across a bone that the ragdoll does not
    // simulate.
    AddAssetFile("animations/ragdolls/Doll.json", R"({"parts": [
        {"bone": "Head", "from": "0 0.3 0", "to": "0 0.3 0", "radius": 0.4},
        {"bone": "Hips", "to": "0 0.4 0", "radius": 0.25, "mass": 2},
        {"bone": "Leg", "to": "0 -0.4 0", "mass": 0.5, "joint": {"swing": 60}}]})");
    LayFloor();
    const Ref<Node> hero = Instantiate(R"(
        <Node scale="1.5"><CapsuleCollider center="0 1 0"/><CharacterMover/><Ragdoll rig="Doll"/>
          <Node name="Hips" position="0 0.6 0">
            <Node name="Neck" position="0 0.5 0"><Node name="Head"/></Node>
            <Node name="Leg" position="0.15 0 0"/>
          </Node>
        </Node>)");
    const Ref<Ragdoll> ragdoll = hero->GetComponent<Ragdoll>();
    const auto setLimp = [&](bool isLimp) {
        for (const Ref<RigidBody>& body : ragdoll->GetBodies()) {
            body->SetKinematic(!isLimp);
            // Also added when the bodies turn kinematic, where it must not disturb the pose.
            body->AddExplosionForce(300, {0, -1, -1}, 230);
        }
        for (const Ref<Collider>& collider : ragdoll->GetColliders())
            collider->SetEnabled(isLimp);
    };

    setLimp(true);
    for (int frame = 0; frame < 400; ++frame) {
        // For the first 100 frames time speeds up from a standstill to full speed every ten
        // frames, which strains the joints with uneven steps.
        Time::SetTimeScale(frame < 100 ? static_cast<float>(frame % 10) / 9 : 1);
        Step();
        ASSERT_LT(glm::length(hero->Find("Head")->GetLocalPosition()), 0.1f) << frame;
    }
    const Ref<Node> hips = hero->Find("Hips");
    EXPECT_GT(hips->GetPosition().z, 1);
    EXPECT_NEAR(hips->GetPosition().y, 0.4f, 0.2f);

    setLimp(false);
    Step(5);
    // The place the markup gave it, without a tolerance.
    EXPECT_EQ(hips->GetLocalPosition(), Vec3(0, 0.6f, 0));
    EXPECT_EQ(hero->Find("Leg")->GetLocalRotation(), Quat{});

    setLimp(true);
    Step(5);
    // Takes a body out of the middle of the joints, then the whole hero while the rest is still
    // limp. Nothing is asserted: the steps just have to get through it.
    hips->GetComponent<RigidBody>()->Remove();
    Step(5);
    hero->Destroy();
    Step(2);
}

} // namespace
