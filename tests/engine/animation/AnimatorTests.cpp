/*
 * Checks the animator from clip and controller files to the resulting node poses, events and
 * errors. The fixture writes the assets, instantiates the hero and then hangs a model under it;
 * tests set parameters or play states, step frames and read heights, angles and event names.
 * Tracks are offsets from the model's rest pose, so expected values are the rest value combined
 * with the clip's. A step is a sixtieth of a second, so 15 steps are a quarter of one.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds one hero whose model can be swapped, and records the names of the events its animator
// raises.
class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest() {
        AddClip("Idle", R"({"length": 1, "loop": true, "tracks": {"Hips": {"position": "0 1 0"}}})");
        AddClip("Run", R"({"length": 0.5, "loop": true, "tracks": {"Hips": {"position": "0 3 0"}},
                           "events": [{"time": 0, "name": "left"}, {"time": 0.5, "name": "right"}]})");
        // Turns the arm at a constant rate through a full circle in one second, so the angle tells
        // the clip's time. It lowers the hips where the other clips raise them, which makes blends
        // show in the height.
        AddClip("Swing", R"({"tracks": {"Arm": {"rotation": "0: 0, 1: 0 360 0 Linear", "scale": "2"},
                                        "Hips": {"position": "0 -1 0"}, "Cape": {"active": "0: on, 0.5: off"}},
                             "events": [{"time": 0.5, "name": "hit"}, {"time": 1, "name": "end"}]})");
        AddAssetFile("animations/controllers/Hero.json", R"({
            "parameters": {"Speed": 0, "IsArmed": true, "Attack": "trigger"},
            "layers": [
                {"states": {"Move": {"blendBy": "Speed", "blend": [{"at": 0, "clip": "Idle"}, {"at": 1, "clip": "Run"}]},
                            "Swing": {"clip": "Swing", "transitions": [{"to": "Move", "at": 0.75, "fade": 0.5}]}},
                 "transitions": [{"to": "Swing", "when": "Attack, IsArmed, Speed < 2"}]},
                {"mask": ["Chest"], "states": {"None": {}, "Wave": {"clip": "Swing", "transitions": [{"to": "None"}]}}}
            ]})");
        // The animator is created before there is any model, so it has to find the hips by name
        // later.
        hero = Instantiate(R"(<Node><Animator controller="Hero"/></Node>)");
        animator = hero->GetComponent<Animator>();
        animator->OnEvent.Subscribe(hero, [this](const AnimationEvent& event) { events.push_back(event.name); });
        Dress("0 10 0");
    }

    static void AddClip(const std::string& name, std::string json) {
        AddAssetFile("animations/clips/" + name + ".json", std::move(json));
    }

    // Swaps the model. The old one is destroyed at once, not at the end of the frame, so that two
    // nodes named "Hips" never stand under the hero together.
    void Dress(std::string_view hipsAtRest) {
        if (hips)
            hips->DestroyNow();
        hips = Instantiate(fmt::format(R"(<Node name="Hips" position="{}">
                                            <Node name="Chest"><Node name="Arm" rotation="0 10 0"/></Node>
                                          </Node>)",
                                       hipsAtRest),
                           hero);
        arm = hips->Find("Arm");
    }

    float GetHeight() const { return hips->GetLocalPosition().y; }
    // The signed turn about the vertical axis in degrees; the arm's rest pose gives 10.
    float GetArmAngle() const { return Math::SignedAngle(Axis::Forward, arm->GetForward(), Axis::Up); }

    Ref<Node> hero, hips, arm;
    Ref<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, BlendsOffsetsFromTheRestPoseOfWhicheverModelIsThere) {
    Step();
    EXPECT_EQ(GetHeight(), 11);
    animator->SetFloat("Speed", 0.25f);
    Step();
    // A quarter of the way from Idle (1) to Run (3) is 1.5, added to the rest height of 10. The
    // next model rests at 20 and must give 21.5, so the rest pose is read anew.
    EXPECT_EQ(GetHeight(), 11.5f);
    Dress("0 20 0");
    Step();
    EXPECT_EQ(GetHeight(), 21.5f);
}

TEST_F(AnimatorTest, ANodeMovedOutFromUnderTheAnimatorIsLeftAlone) {
    // Two frames, so that the rig has found the hips and checked them once since.
    Step();
    Step();
    const Ref<Node> stray = hips;
    stray->SetParent(nullptr);
    animator->SetFloat("Speed", 0.25f);
    Step();
    // It keeps the 11 written last; an animator still holding on to it would have written 11.5.
    EXPECT_EQ(stray->GetLocalPosition().y, 11);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsConditionsAndTheStateFadesBackWithAllItsEvents) {
    animator->SetBool("IsArmed", false);
    animator->SetTrigger("Attack");
    // The trigger must stay set through these frames, or arming the hero below would no longer
    // start the swing.
    Step(5);
    EXPECT_EQ(animator->GetState(), "Move");

    animator->SetBool("IsArmed", true);
    Step(15);
    EXPECT_EQ(animator->GetState(), "Swing");
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25f, 1e-4f);
    // A quarter of 360 degrees is 90, plus the 10 of the rest pose.
    EXPECT_NEAR(GetArmAngle(), 100, 0.1f);

    // This reaches 1 second. The way back began at 0.75 and fades for 0.5 seconds, so it is half
    // done: -1 and +1 cancel out at the rest height, though the state already reads "Move".
    Step(45);
    EXPECT_EQ(animator->GetState(), "Move");
    EXPECT_NEAR(GetHeight(), 10, 0.1f);
    Step(20);
    // "end" lies after the start of the fade, so a state on its way out must still raise its
    // events.
    EXPECT_THAT(events, ElementsAre("hit", "end"));
    EXPECT_NEAR(GetArmAngle(), 10, 0.1f);

    arm->SetLocalScale(Vec3{5});
    Step();
    EXPECT_EQ(arm->GetLocalScale(), Vec3{5}) << "what no clip uses is left alone";
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyItsMask) {
    animator->Play("Wave", 1);
    Step(15);
    EXPECT_EQ(arm->GetLocalScale(), Vec3{2});
    // The swing would lower the hips, but they are outside the mask and keep the base layer's Idle
    // offset.
    EXPECT_EQ(GetHeight(), 11);
    // Step 65 is past the clip's end. The transition names no time, so it is taken there, and the
    // arm's scale returns to rest.
    Step(50);
    EXPECT_EQ(animator->GetState(1), "None");
    EXPECT_EQ(arm->GetLocalScale(), Vec3{1});
}

TEST_F(AnimatorTest, NoEventIsSkippedOrRepeatedByALongFrameOrAJump) {
    Time::SetTimeScale(0);
    animator->SetFloat("Speed", 1);
    Step(3);
    // Time stands still, so the event at 0 must come in the first frame and not again in the next
    // two.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("left"));

    animator->isUnscaled = true;
    Clock::Advance(5);
    Step(2);
    // Run wraps at 0.5 seconds, so "right" at its end comes just before "left" at the start of the
    // next pass.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("right", "left", "right", "left"));

    // Jumping to the end also passes 0.75, so the swing fades into Move. With Speed at 0 that is
    // Idle alone, which has no events to mix in with the two expected ones.
    animator->SetFloat("Speed", 0);
    animator->Play("Swing");
    animator->SetNormalizedTime(1);
    Step(5);
    EXPECT_THAT(events, ElementsAre("hit", "end"));
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRestarts) {
    animator->Play("Swing");
    Step(15);
    animator->SetEnabled(false);
    // Moved by hand to show two things: a disabled animator writes nothing, and the rest height of
    // 10 is remembered, not taken from here, so enabling gives 10 - 1 = 9.
    hips->SetLocalPosition({});
    Step(100);
    EXPECT_EQ(GetHeight(), 0);
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(GetHeight(), 9);

    // All conditions for the swing hold, so the restart must drop the pending trigger as well, or
    // the next step would enter "Swing".
    animator->SetTrigger("Attack");
    hero->SetActive(false);
    hero->SetActive(true);
    Step();
    EXPECT_EQ(animator->GetState(), "Move");
}

TEST_F(AnimatorTest, AHandlerMayDestroyTheAnimator) {
    animator->Listen("hit", hero, [this] { hero->DestroyNow(); });
    animator->Play("Swing");
    // Runs past the clip's end at step 60, so an "end" raised after the destruction would be
    // recorded.
    Step(70);
    EXPECT_FALSE(animator);
    EXPECT_THAT(events, ElementsAre("hit"));
}

struct Lamp : Component {
    Color glow;
};

TEST_F(AnimatorTest, ASingleClipDrivesComponentPropertiesAndLeavesItsLastPose) {
    // Registered before the clip is loaded, since a track with an unknown property is an error.
    System<AnimatedProperties>().Add("glow", &Lamp::glow);
    AddClip("Pop", R"({"tracks": {".": {"glow": "0: #000, 0.5: #f00", "scale": "0: 0, 0.5: 2 OutBack"}}})");
    const Ref<Node> popup = Instantiate(R"(<Node scale="3"><Animator clip="Pop"/></Node>)");
    const Ref<Lamp> lamp = popup->AddComponent<Lamp>();
    const Ref<Animator> player = popup->GetComponent<Animator>();

    // The second showing proves that activation replays the clip, and that the rest scale stays 3:
    // taking the first showing's 6 as rest would end at 12.
    for (int showing = 0; showing < 2; ++showing) {
        popup->SetActive(false);
        popup->SetActive(true);
        Step(15);
        EXPECT_NEAR(lamp->glow.r, 0.5f, 1e-3f);
        EXPECT_TRUE(player->IsClipPlaying());
        Step(16);
        EXPECT_FALSE(player->IsClipPlaying());
    }
    player->StopClip();
    Step(2);
    // The last key, 2, times the rest scale of 3; stopping the clip does not bring the rest pose
    // back.
    EXPECT_EQ(popup->GetLocalScale(), Vec3{6});
}

TEST(Track, SmoothKeysFlowThroughButNeverOvershoot) {
    const Track track = Track::Parse("0: 0, 1: 1, 2: 10, 3: 10, 4: 0 Step", 1);
    // Across the key at 1 the value must rise faster than 1 per second; easing to a halt at each
    // key would fail this.
    EXPECT_GT(track.Sample(1.01f).x - track.Sample(0.99f).x, 0.02f);
    // Values may never fall before the step at 4. A curve overshooting 10 around the flat stretch
    // from 2 to 3 would have to come down again and be caught.
    for (float time = 0; time < 3.9f; time += 0.05f)
        ASSERT_LE(track.Sample(time).x, track.Sample(time + 0.05f).x + 1e-5f) << time;
    EXPECT_EQ(track.Sample(4).x, 0);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    const std::pair<const char*, const char*> clips[] = {
        {R"({"tracks": {"A": {"wobble": "1"}}})", "wobble"},
        {R"({"tracks": {"A": {"scale": "0: 1 2"}}})", "2 numbers instead of 3"},
        {R"({"tracks": {"A": {"scale": "0: 1, 1: 2 OutBak"}}})", "OutBak"},
        {R"({"tracks": {"A": {"scale": "1: 1, 0: 2"}}})", "out of order"},
        {R"({"length": 1, "events": [{"time": 2}]})", "outside the clip"}};
    const std::pair<const char*, const char*> controllers[] = {
        {R"({"layers": [{"states": {"A": {"transitions": [{"to": "B"}]}}}]})", "unknown state 'B'"},
        {R"({"layers": [{"states": {"A": {}}, "transitions": [{"to": "A", "when": "Go"}]}]})",
         "unknown parameter 'Go'"}};

    int count = 0;
    for (const auto& [json, problem] : clips) {
        // The counter runs on through both loops, so each broken file is loaded under a name of
        // its own.
        const std::string name = fmt::format("Broken{}", ++count);
        AddClip(name, json);
        EXPECT_THAT([&] { Assets::Get<AnimationClip>(name); }, testing::ThrowsMessage<AssetError>(HasSubstr(problem)));
    }
    for (const auto& [json, problem] : controllers) {
        const std::string name = fmt::format("Broken{}", ++count);
        AddAssetFile("animations/controllers/" + name + ".json", json);
        EXPECT_THAT([&] { Assets::Get<AnimatorController>(name); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(problem)));
    }

    // Unlike a broken file, an unknown state or trigger name does not throw; it is logged and play
    // goes on.
    animator->Play("Dance");
    animator->SetTrigger("Jump");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Dance"), HasSubstr("Jump")));
}

} // namespace
