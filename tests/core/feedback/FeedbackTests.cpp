/*
 * Checks camera shakes by the amplitude they leave on virtual cameras, and pooled effects by which
 * controller a new Play returns. Both depend on time, so each test steps to just before and just
 * after an expected end.
 */
#include "../CoreTest.h"
#include "core/feedback/CameraShakeManager.h"
#include "core/feedback/VfxController.h"
#include "engine/scene/Scenes.h"

namespace {

struct FeedbackTest : CoreTest {
    FeedbackTest() {
        AddAssetFile("effects/puff.json", R"({"emitters": [{"burst": 3, "duration": 0.1, "lifetime": 0.5}]})");
        AddAssetFile("Puff.xml", R"(<Effect effect="puff"><VfxController/></Effect>)");
        AddAssetFile("data/camera_shakes.json", R"({"short": {"AmplitudeGain": 1, "Duration": 0.2},
                                                    "long": {"AmplitudeGain": 2, "Duration": 1}})");
    }
};

TEST_F(FeedbackTest, ANewShakeReplacesTheLastAndEndsInRealTime) {
    // No default camera is set yet, and a shake without one must not throw.
    Assets::Get<CameraShakeData>("long").Shake();
    const auto usual = Node::Create("Usual")->AddComponent<VirtualCamera>();
    const auto other = Node::Create("Other")->AddComponent<VirtualCamera>();
    System<CameraShakeManager>().SetDefaultCamera(usual);
    // Scaled time stands still from here, so a shake that ends can only have been timed in real
    // time.
    Time::SetTimeScale(0);

    Assets::Get<CameraShakeData>("short").Shake(other);
    EXPECT_EQ(other->amplitudeGain, 1);
    Assets::Get<CameraShakeData>("long").Shake();
    // The replaced shake clears its own camera at once, long before its 0.2 seconds are over.
    EXPECT_EQ(other->amplitudeGain, 0);
    RunFor(0.9);
    EXPECT_EQ(usual->amplitudeGain, 2);
    RunFor(0.2);
    EXPECT_EQ(usual->amplitudeGain, 0);
}

TEST_F(FeedbackTest, EffectsGoBackToThePoolWhenTheirParticlesHaveDied) {
    const auto puff = FromAuthoredJson<VfxTemplate>("Puff");
    const Ref<VfxController> first = puff.Play({});
    const Ref<VfxController> manual = puff.Play({});
    manual->ManualDestroy = true;
    RunFor(0.3);
    EXPECT_EQ(first->GetParticles()[0]->GetParticleCount(), 3U);

    // Emission of 0.1 and a lifetime of 0.5 seconds leave no particle after 0.6, and this reaches
    // 0.8. The manual one is just as empty but stays active until it is removed.
    RunFor(0.5);
    EXPECT_FALSE(first->GetNode().IsActive());
    EXPECT_TRUE(manual->GetNode().IsActive());
    // Removing a controller that has already gone back must do no harm: the next Play still gets
    // it.
    first->Remove();
    EXPECT_EQ(puff.Play({}), first);
    manual->Remove();
    EXPECT_FALSE(manual->GetNode().IsActive());

    AddAssetFile("scenes/Next.xml", "<Scene/>");
    Await(Scenes::Load("Next").done);
    Step();
    // After a scene change the pool must still hand out a controller that plays.
    EXPECT_TRUE(puff.Play({})->IsPlaying());
}

} // namespace
