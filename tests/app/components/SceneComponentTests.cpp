/*
 * Tries small scene components one at a time, each on a few nodes written as XML or on a shipped
 * template. A test changes something, lets frames or seconds pass and then looks at the nodes or
 * at the events heard. The frames in between are needed, because much of this work is done in
 * updates and not in the call itself.
 */
#include "app/components/arena/ForceYPos.h"
#include "app/components/character/HatController.h"
#include "app/components/ui/AnimationEventListener.h"
#include "app/components/ui/Trackpad.h"
#include "app/feedback/ToastFeedback.h"
#include "app/feedback/ToastScreen.h"
#include "core/toolbox/pools/InstancePool.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/DecalController.h"

namespace {

using SceneComponents = Testing::GameTest;

TEST_F(SceneComponents, AMarkerHidesWhileItsTargetIsOffAndGoesWithIt) {
    // The marker takes x and z from the ball and its height from the offset: a ball at (2, 5, 3)
    // puts it at (2, 0.5, 3). Being unparented, it is not switched off together with the ball.
    const Ref<Node> ball = Instantiate(R"(<Node><Node id="ball" position="2 5 3">
        <Node id="marker"><ForceYPos followTarget="ball" offset="0.5" unparent="true"/></Node></Node></Node>)");
    const Ref<Node> marker = &Scenes::FindFirst<ForceYPos>()->GetNode();
    Step();
    EXPECT_EQ(marker->GetPosition(), Vec3(2, 0.5f, 3));
    ball->SetActive(false);
    Step();
    // It is hidden by being moved far below the scene and not by being switched off.
    EXPECT_EQ(marker->GetPosition().y, -40);
    ball->Destroy();
    Step(2);
    EXPECT_FALSE(marker);
}

TEST_F(SceneComponents, ATimedObjectGoesBackToItsPool) {
    AddAssetFile("Puff.xml", R"(<Node><AutoTimedDespawnPool lifetime="1"/></Node>)");
    // After 1.1 seconds, just past the lifetime of 1, the pool must hand out this very node again.
    // A new one would mean that the first was never given back.
    const Ref<Node> puff = System<SimplePool>().Get(Assets::Get<Template>("Puff"));
    RunFor(0.9);
    EXPECT_TRUE(puff->IsActive());
    RunFor(0.2);
    EXPECT_EQ(System<SimplePool>().Get(Assets::Get<Template>("Puff")), puff);
}

TEST_F(SceneComponents, ADecalShowsOnlyWhileItsSequenceLives) {
    const auto decal = Assets::Get<Template>("smash/Decal").Instantiate()->GetComponent<DecalController>();
    const CustomizationSystem::SmashFXData smash;
    decal->DecalProject({}, smash);
    RunFor(1.5);
    // Projects the same decal a second time. After durationIn it has grown to its full radius.
    const Sequence second = decal->DecalProject({1, 2, 3}, smash);
    RunFor(decal->durationIn);
    EXPECT_TRUE(decal->GetNode().IsActive());
    EXPECT_NEAR(decal->decalProjector->GetNode().GetLocalScale().x, decal->radius, 0.1);
    // The node is checked without a frame in between, so killing the sequence has to hide it at
    // once.
    second.Kill();
    EXPECT_FALSE(decal->GetNode().IsActive());
}

TEST_F(SceneComponents, TheLastHatIsFollowedByTheFirst) {
    AddAssetFile("Cap.xml", R"(<Node name="cap"/>)");
    AddAssetFile("Crown.xml", R"(<Node name="crown"/>)");
    // Skins count from 0, so 1 is the crown, the last of the two hats. The next one wraps round to
    // the cap, and the new index 0 is saved as well.
    Get<PlayerSave>()->ChangeSkin(1);
    const Ref<Node> head =
        Instantiate(R"(<Node><HatController isPlayer="true" hatRoot="self" playerHats="Cap Crown"/></Node>)");
    Step();
    EXPECT_TRUE(head->Find("crown"));
    head->GetComponent<HatController>()->NextHat();
    Step();
    EXPECT_TRUE(head->Find("cap") && !head->Find("crown"));
    EXPECT_EQ(Get<PlayerSave>()->GetSkinIndex(), 0);
}

TEST_F(SceneComponents, AnimationEventsReachOneTimeListenersFirstAndOnce) {
    const auto listener = Node::Create("listener")->AddComponent<AnimationEventListener>();
    std::string heard;
    listener->Register("Start", {listener, [&] { heard += "always "; }});
    listener->RegisterOnce("Start", {listener, [&] { heard += "once "; }});
    // The first "Start" adds "once always ", "Other" adds nothing and the second "Start" adds
    // "always ". The one-time listener comes first although it was registered last.
    for (const char* text : {"Start", "Other", "Start"})
        listener->TriggerEvent({.text = text});
    listener->Unregister("Start", listener);
    listener->TriggerEvent({.text = "Start"});
    EXPECT_EQ(heard, "once always always ");
}

TEST_F(SceneComponents, TheTrackpadFollowsTheFingerFurthestRightAndSettles) {
    const auto pad = Instantiate("<Canvas><Panel><Trackpad/></Panel></Canvas>")->GetComponentInChildren<Trackpad>();
    std::string heard;
    pad->Pressed.Subscribe(pad, [&] { heard += "down "; });
    pad->Released.Subscribe(pad, [&] { heard += "up "; });
    Input& input = System<Input>();
    Step();
    // Finger 0 gives the first "down". Finger 1 lies further left and is ignored, while finger 2
    // lies further right, takes over and gives the second.
    input.Press({200, 200}, 0);
    input.Press({100, 200}, 1);
    input.Press({300, 200}, 2);
    // A steady 10 units a frame brings the input to about 0.5, with enough frames for it to settle
    // there.
    for (int frame = 0; frame < 30; ++frame) {
        input.Move({300, 200 + 10 * frame}, 2);
        Step();
    }
    EXPECT_NEAR(pad->Input.y, 0.5, 0.01);
    // The pad no longer follows this finger, so lifting it must not give an "up".
    input.Release({200, 200}, 0);
    Step();
    EXPECT_EQ(heard, "down down ");
    input.Release({300, 490}, 2);
    RunFor(1);
    EXPECT_EQ(heard, "down down up ");
    EXPECT_NEAR(pad->Input.y, 0, 0.001);
}

TEST_F(SceneComponents, ASecondToastTakesThePlaceOfTheFirst) {
    const Ref<UIFrame> frame = MakeFrame({"screens/Toast"});
    const Ref<Node> toast = frame->GetOrCreateScreen<ToastScreen>()->GetNode().Find("toast");
    const auto toasts = Scope().Instantiate<ToastFeedback>();
    toasts->Show("First");
    RunFor(2);
    toasts->Show("Second");
    // Four seconds in, the first toast would be long gone, so what is still in place is the second
    // with its own full time. It disappears within the next 0.6 seconds, so a toast lasts between
    // 2 and 2.6.
    RunFor(2);
    EXPECT_EQ(toast->GetComponentInChildren<Label>()->GetText(), "Second");
    EXPECT_NEAR(toast->GetComponent<RectTransform>()->GetAnchoredPosition().y, 100, 1);
    EXPECT_TRUE(toast->IsActive());
    RunFor(0.6);
    EXPECT_FALSE(toast->IsActive());
}

} // namespace
