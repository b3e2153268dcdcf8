/*
 * Checks moving parts of the interface: doobers that fly to a target, a clip player, a size fitter
 * and a rotated picture. The doober and clip tests collect their callbacks in one string, so a
 * single comparison covers which events came, how often and in what order. The fitter and the
 * rotation are checked by their resulting geometry.
 */
#include "app/ui_framework/animation/SimpleAnimation.h"
#include "app/ui_framework/doobers/DooberPanel.h"
#include "app/ui_framework/doobers/DooberScreen.h"
#include "app/ui_framework/helpers/UIRotate.h"
#include "game_support/GameTest.h"

namespace {

using namespace Kto::UI;

class DooberTest : public Testing::GameTest {
protected:
    // The origin is an std::any, so a test can pass a type the panel cannot place. The callbacks
    // are tied to the screen and write to this fixture.
    DooberPayload MakePayload(std::any origin) {
        return {.Size = Vec2{64},
                .Origin = {std::move(origin)},
                .Target = {Vec2{400, 800}},
                .DooberReachedTarget = {screen, [this](float share) { heard += fmt::format("{} ", share); }},
                .DooberCompleted = {screen, [this] { heard += "completed"; }},
                .DooberCancelled = {screen, [this] { heard += "cancelled"; }}};
    }

    // The order matters: the panel is looked up in the screen, so the screen must be initialised
    // first.
    Ref<DooberScreen> screen = MakeFrame({"screens/Doobers"})->Open<DooberScreen>();
    Ref<DooberPanel> panel = screen->GetNode().GetComponent<DooberPanel>();
    std::string heard;
};

TEST_F(DooberTest, ABurstArrivesOneByOneAtItsTarget) {
    panel->PlayDoober(MakePayload(Vec2{100, 100}), 4, 1);
    // "0.25 0.5 " is 9 characters long, so more than 10 means that the third of the four has
    // landed. The rest must follow within 0.4 seconds.
    ASSERT_TRUE(RunUntil([&] { return heard.size() > 10; }, 1.2));
    ASSERT_TRUE(RunUntil([&] { return heard.ends_with("completed"); }, 0.4));
    EXPECT_EQ(heard, "0.25 0.5 0.75 1 completed");
    EXPECT_NEAR(glm::distance(Vec2{panel->GetNode().GetChild(0).GetPosition()}, Vec2{400, 800}), 0, 0.1);
}

TEST_F(DooberTest, ClosingCancelsAndAnEndThatCannotBePlacedPlaysNothing) {
    // Nothing turns a Vec3 into a position yet, so this logs one error and calls none of the
    // callbacks.
    panel->PlayDoober(MakePayload(Vec3{1, 2, 3}));
    EXPECT_EQ(TakeErrors().size(), 1);

    // With a provider that drops z, the same payload can be placed and takes off.
    panel->PositionProviders.Register<Vec3>([](Vec3 point, auto&) { return Vec2{point}; });
    panel->PlayDoober(MakePayload(Vec3{1, 2, 3}));
    RunFor(0.2);
    screen->Close();
    RunFor(1);
    // The close comes before the first arrival, so no share is heard, and the refused burst has
    // added nothing either.
    EXPECT_EQ(heard, "cancelled");
    EXPECT_EQ(panel->GetNode().GetChildCount(), 0);
}

using UiHelpers = Testing::GameTest;

TEST_F(UiHelpers, PlayingAgainStopsTheFirstClipAndOnlyTheSecondEnds) {
    AddAssetFile("animations/clips/Grow.json", R"({"tracks": {".": {"scale": "0: 1, 0.5: 2"}}})");
    const Ref<Node> node = Instantiate(R"(<Node><Animator/><SimpleAnimation animationClip="Grow"/></Node>)");
    const auto animation = node->GetComponent<Kto::SimpleAnimation::SimpleAnimation>();
    std::string heard;
    // The clip lasts 0.5 seconds and is played again after 0.3, which stops the first play. The
    // second is 0.3 seconds in when the loop ends and finishes in the next 0.3.
    for (const char name : {'1', '2'}) {
        const auto clip = animation->Play();
        clip.OnClipEnded().Subscribe(node, [&, name] { heard += fmt::format("{} ended ", name); });
        clip.OnClipStopped().Subscribe(node, [&, name] { heard += fmt::format("{} stopped ", name); });
        RunFor(0.3);
    }
    EXPECT_TRUE(animation->IsPlayingClip());
    RunFor(0.3);
    EXPECT_FALSE(animation->IsPlayingClip());
    EXPECT_EQ(heard, "1 stopped 2 ended ");
    EXPECT_EQ(node->GetLocalScale().x, 2);
}

TEST_F(UiHelpers, AFitterFollowsItsReferenceUpToItsLimit) {
    const Ref<Node> canvas = Instantiate(R"(<Canvas>
        <Panel id="frame"><NestedContentSizeFitter verticalFit="limitedPreferredSize" allowance="20"/></Panel>
        <Column id="reference"><Panel id="item" size="150"/></Column></Canvas>)");
    const auto frame = canvas->Find("frame")->GetComponent<RectTransform>();
    Step();
    // The reference's height plus the allowance: 150 + 20.
    EXPECT_EQ(frame->GetSize().y, 170);
    canvas->Find("item")->GetComponent<RectTransform>()->SetSize({150, 300});
    Step();
    // 300 + 20 would be 320, but the limit holds the frame at 220.
    EXPECT_EQ(frame->GetSize().y, 220);
}

TEST_F(UiHelpers, AQuarterTurnKeepsAWidePictureInItsRectangle) {
    PaintState state;
    Instantiate(R"(<Panel><UIRotate turn="ninety"/></Panel>)")
        ->GetComponent<UIRotate>()
        ->Affect(state, {{-100, -50}, {100, 50}});
    // A quarter turn alone takes (100, 50) to (50, -100), outside the 200 by 100 rectangle.
    // Doubling the width and halving the height brings it to the corner (100, -50).
    EXPECT_NEAR(glm::distance(state.transform * Vec2(100, 50), Vec2{100, -50}), 0, 0.01);
}

} // namespace
