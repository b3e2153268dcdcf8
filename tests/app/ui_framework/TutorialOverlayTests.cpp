/*
 * Checks two tutorial aids: a mask that leaves one control open to touches with a finger pointing
 * at it, and a hand that repeats a tapping cycle. The mask tests compare screen positions and hit
 * tests after a frame has passed. The hand tests step through the cycle by time and read its
 * scale, sprite and tap object.
 */
#include "app/ui_framework/tutorial/MaskTutorialController.h"
#include "app/ui_framework/tutorial/TutorialHandController.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/HitTest.h"
#include "game_support/GameTest.h"

namespace {

using namespace Main;

class MaskTutorialTest : public Testing::GameTest {
protected:
    // The members below look things up in this canvas, so it must stay first.
    Ref<Node> canvas = Instantiate(R"(<Canvas>
        <Button id="play" anchor="bottom" x="200" y="300" size="300 160"/>
        <Include template="screens/parts/MaskTutorial" id="mask"/>
    </Canvas>)");
    Ref<RectTransform> play = canvas->Find("play")->GetComponent<RectTransform>();
    Ref<MaskTutorialController> mask = canvas->GetComponentInChildren<MaskTutorialController>();
    Ref<RectTransform> finger = canvas->Find("finger")->GetComponent<RectTransform>();

    // Measured in screen units, not canvas units; zero means that the finger is right at the
    // control.
    Vec2 GetFingerGap() { return finger->GetScreenPosition() - play->GetScreenPosition(); }
};

TEST_F(MaskTutorialTest, TheFingerPointsAtTheControlWhereverItMovesAndOnlyTheControlTakesTouches) {
    mask->FitTo(*play, true);
    Step();
    EXPECT_NEAR(glm::length(GetFingerGap()), 0, 0.01f);
    EXPECT_EQ(HitTest(play->GetScreenPosition()), &play->GetNode());
    EXPECT_NE(HitTest(play->GetScreenPosition() + Vec2{0, 400}), &play->GetNode()) << "the rest of the screen is shut";

    // FitTo is not called again, so the mask has to follow the control by itself.
    play->SetAnchoredPosition({-200, 600});
    Step();
    EXPECT_NEAR(glm::length(GetFingerGap()), 0, 0.01f);
    EXPECT_EQ(HitTest(play->GetScreenPosition()), &play->GetNode());
}

TEST_F(MaskTutorialTest, AnOffsetMovesTheFingerOnTheCanvasAndTheFingerCanBeLeftOut) {
    mask->FitTo(*play, true, {0, 150});
    Step();
    // The offset was given in canvas units, so the gap is divided by the scale factor before it is
    // compared with 150.
    const Vec2 gap = GetFingerGap() / Canvas::GetScaleFactor();
    EXPECT_NEAR(gap.x, 0, 0.01f);
    EXPECT_NEAR(gap.y, 150, 0.01f);

    mask->FitTo(*play, false);
    // No frame is stepped here: the finger must be gone as soon as FitTo returns.
    EXPECT_FALSE(finger->GetNode().IsActive());
}

class TutorialHandTest : public Testing::GameTest {
protected:
    // The tap's 0.4 seconds and the hover's 0.6 make a cycle of one second, which the times in the
    // tests rely on.
    Ref<Node> root = Instantiate(R"(<Canvas>
        <Panel id="pivot">
          <TutorialHandController handImage="hand" pivot="pivot" tapObject="tap" follow="false" tapDuration="0.4"
                                  hoverDuration="0.6" tapSprite="noto:check-mark-button"
                                  hoverSprite="noto:backhand-index-pointing-up"/>
          <Image id="hand" sprite="noto:backhand-index-pointing-up"/>
          <Panel id="tap" active="false"/>
        </Panel>
    </Canvas>)");
    Ref<Image> hand = root->Find("hand")->GetComponent<Image>();
    Ref<Node> tap = root->Find("tap");
    // Sprites are compared by address, so this must be the same loaded asset that the hand shows.
    const Sprite* pressing = &Assets::Get<Sprite>("noto:check-mark-button");

    float GetScale() const { return hand->GetNode().GetLocalScale().x; }
};

TEST_F(TutorialHandTest, ACycleSinksForAFifthOfASecondTapsAndHoversUntilTheSecondIsOut) {
    // The checks fall at 0.15, 0.25, 0.5, 0.95 and 1.25 seconds: sinking, pressed, lifted, back at
    // full size, and pressed again in the second cycle.
    RunFor(0.15);
    EXPECT_LT(GetScale(), 1);
    EXPECT_NE(hand->GetSprite(), pressing);
    EXPECT_FALSE(tap->IsActive());
    RunFor(0.1);
    EXPECT_EQ(hand->GetSprite(), pressing);
    EXPECT_TRUE(tap->IsActive());
    RunFor(0.25);
    EXPECT_NE(hand->GetSprite(), pressing) << "it lifts to hover";
    RunFor(0.45);
    EXPECT_NEAR(GetScale(), 1, 0.001f);
    EXPECT_NE(hand->GetSprite(), pressing);
    RunFor(0.3);
    EXPECT_EQ(hand->GetSprite(), pressing) << "the second cycle taps a second after the first";
}

TEST_F(TutorialHandTest, SwitchedOffMidPressItStartsAgainFromItsFullSize) {
    RunFor(0.15);
    ASSERT_LT(GetScale(), 1);
    // Switched off and on without a frame between, so the scale must be reset by the switching
    // itself.
    root->Find("pivot")->SetActive(false);
    root->Find("pivot")->SetActive(true);
    EXPECT_EQ(GetScale(), 1);
    // 0.3 seconds have now run in all, which would be a press if the old cycle had gone on. The
    // new one is still sinking.
    RunFor(0.15);
    EXPECT_NE(hand->GetSprite(), pressing);
    RunFor(0.1);
    EXPECT_EQ(hand->GetSprite(), pressing);
}

} // namespace
