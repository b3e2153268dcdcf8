/*
 * Drives a camera rig through small scenes built from markup and checks where the camera ends up.
 * Each test changes nodes or virtual cameras, advances frames with Step or RunFor, and reads the
 * pose back from the shared camera node. The first test steps no frame, so it can pose the camera
 * by hand.
 */
#include "engine/platform/window/Display.h"
#include "engine/render/cameras/CameraRig.h"
#include "support/EngineTest.h"

namespace {

class Cameras : public Testing::EngineTest {
protected:
    const Ref<Node> scene = Instantiate(R"(<Node>
        <Node id="camera"><Camera/><CameraRig/><ImpulseSource velocity="0 1 0"/></Node>
        <Node id="player"/>
        <Node id="group"><TargetGroup/></Node>
        <Node id="chase"><VirtualCamera follow="player" followOffset="0 5 -10" damping="1"/></Node>
        <Node id="closeUp" position="10 5 -10" active="false"><VirtualCamera blendTime="1" fieldOfView="25"/></Node>
        <Node id="wide" rotation="50 0 0" active="false">
          <VirtualCamera targetGroup="group" distance="5 200" blendTime="0"/>
        </Node>
      </Node>)");
    const Ref<Node> eye = scene->Find("camera");
    const Ref<Camera> camera = eye->GetComponent<Camera>();
};

TEST_F(Cameras, ScreenPointsAndRaysAgreeAndANarrowScreenKeepsTheSides) {
    eye->SetPosition({1, 8, -9});
    eye->LookAt({1, 0, 0});
    const Vec3 point(4, 0, 2);
    const auto getShareOfWidth = [&](Vec2i size) {
        System<Display>().SetSize(size);
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        EXPECT_LT(Math::Angle(camera->ScreenPointToRay(pixel).direction, point - eye->GetPosition()), 0.1f);
        return pixel.x / static_cast<float>(size.x);
    };

    // The point lies to the right of the camera's x of 1, so its share exceeds one half. Screens
    // narrower than 900x1600 must leave the share alone, while the wider 900x1200 shows more at
    // the sides and pulls the point inwards.
    EXPECT_GT(getShareOfWidth({900, 1600}), 0.5f);
    EXPECT_NEAR(getShareOfWidth({900, 2100}), getShareOfWidth({900, 1600}), 1e-4f);
    EXPECT_LT(getShareOfWidth({900, 1200}), getShareOfWidth({900, 1600}));
    // A point behind the camera is told apart by its negative z.
    EXPECT_LT(camera->WorldToScreenPoint({1, 9, -20}).z, 0);
}

TEST_F(Cameras, FollowsWithALagAndBlendsToTheLatestShotAndBack) {
    Step();
    // The first frame puts the camera on its offset at once; damping acts on later moves.
    EXPECT_EQ(eye->GetPosition(), Vec3(0, 5, -10));
    scene->Find("player")->SetPosition({2, 0, 0});
    Step();
    EXPECT_THAT(eye->GetPosition().x, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    RunFor(2);

    // The blend has to advance although game time stands still.
    Time::SetTimeScale(0);
    scene->Find("closeUp")->SetActive(true);
    Step(30);
    // Thirty frames are half of the one-second blend, so x is halfway from 2 to 10.
    EXPECT_NEAR(eye->GetPosition().x, 6, 0.1f);
    EXPECT_NEAR(camera->fieldOfView, 35, 0.3f);

    scene->Find("closeUp")->Destroy();
    Step(60);
    EXPECT_NEAR(eye->GetPosition().x, 2, 0.01f);
}

TEST_F(Cameras, KeepsAWholeGroupInThePictureAndForgetsWhatHasGone) {
    const Ref<TargetGroup> group = scene->Find("group")->GetComponent<TargetGroup>();
    const Ref<Node> ball = Node::Create("ball");
    ball->SetPosition({12, 0, -7});
    group->AddMember(scene->Find("player"), 100, 1);
    group->AddMember(ball, 10, 1);
    scene->Find("wide")->SetActive(true);
    // One frame is enough because this shot has a blendTime of 0.
    Step();
    const Vec3 pixel = camera->WorldToScreenPoint(ball->GetPosition());
    EXPECT_TRUE((Rect{{800, 0}, {1080, 960}}.Contains(pixel))) << pixel.x << " " << pixel.y;

    ball->DestroyNow();
    Step();
    // With the ball gone, just the player at the origin is framed, so the camera closes in to
    // about its minimum distance of 5.
    EXPECT_LT(glm::length(eye->GetPosition()), 6);
}

TEST_F(Cameras, JoltsAndTrembleLeaveNoTrace) {
    const Ref<VirtualCamera> chase = scene->Find("chase")->GetComponent<VirtualCamera>();
    eye->GetComponent<ImpulseSource>()->GenerateImpulse(2);
    chase->amplitudeGain = 3;
    Step();
    // The offset's height of 5 plus the impulse of 1 times 2 gives 7.
    EXPECT_NEAR(eye->GetPosition().y, 7, 0.05f);
    EXPECT_GT(Math::Angle(eye->GetForward(), Axis::Forward), 0.1f);

    chase->amplitudeGain = 0;
    RunFor(1);
    // Exact equality shows that jolt and tremble are laid over the pose and never add up in it.
    EXPECT_EQ(eye->GetPosition(), Vec3(0, 5, -10));
    EXPECT_EQ(eye->GetForward(), Axis::Forward);
}

} // namespace
