/*
 * Plays fingers and keys into small canvases written as XML, and checks which node a touch lands
 * on and how the controls respond. A test builds its canvas with Show, sends input through Tap,
 * Drag and Lift or on input directly, and lets frames run with Step so that the controls can
 * answer. Drag leaves its finger down, so a test that starts another gesture lifts or cancels it
 * first.
 */
#include "UiTest.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/Popup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/TextLinks.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitTest.h"

namespace Testing {
namespace {

using TouchTest = UiTest;
constexpr Vec2 Middle{540, 960};

TEST_F(TouchTest, LandsOnWhatIsSeenOnTop) {
    struct Case {
        std::string xml;
        Vec2 fromMiddle;
        std::string hit;
    };
    // Turned upright and doubled, the bar covers 40 x 800: 390 up is within its reach of 400,
    // while 100 to the side is beyond its 20.
    const std::string turned = R"(<Box id="it" size="400 20" rotation="0 0 90" scale="2"/>)";
    // The turned panel is a diamond that reaches 50 * sqrt(2), about 70.7, along the axes. So (65,
    // 0) is inside and (45, 45) outside, the opposite of what the unturned square would say.
    const std::string clipped = R"(<Panel size="100" rotation="0 0 45"><ClipMask/><Box id="it" size="900"/></Panel>)";
    const std::string masked = R"(<Box id="it" size="100"/><CutOutMask id="mask" target="it"/>)";
    const Case cases[] = {
        {turned, {0, 390}, "it"},
        {turned, {100, 0}, "floor"},
        {clipped, {65, 0}, "it"},
        {clipped, {45, 45}, "floor"},
        {masked, {45, 0}, "it"},
        {masked, {55, 0}, "mask"},
        {R"(<Label text="Hello"/><Image sprite="ui/close"/>)", {}, "floor"},
        {R"(<Group alpha="0"><Box/></Group><Group blocksTouches="false"><Box/></Group><Box scale="0"/>)", {}, "floor"},
        {R"(<Canvas sortOrder="1"><Box id="it"/></Canvas><Box/>)", {}, "it"},
    };
    for (const auto& [xml, fromMiddle, hit] : cases) {
        // The floor comes first and so lies beneath the rest; a hit on it means that nothing in
        // the case's own XML took the touch.
        Show(R"(<Box id="floor"/>)" + xml);
        EXPECT_EQ(HitTest(Middle + fromMiddle)->name, hit) << xml;
        // Gone before the next case, so that no earlier canvas can take its touch.
        canvas->DestroyNow();
    }
    EXPECT_FALSE(IsPointerOverUi(Middle));
}

TEST_F(TouchTest, TheSystemLayerCoversScenesAndOutlastsThem) {
    const Ref<Node> alert = Instantiate("<Box/>", &Canvas::GetSystemLayer());
    AddAssetFile("scenes/Next.xml", R"(<Scene><Canvas sortOrder="1000"><Box/></Canvas></Scene>)");
    Await(Scenes::Load("Next").done);
    EXPECT_EQ(HitTest(Middle), alert);
}

TEST_F(TouchTest, AButtonClicksOnlyForAFingerThatLiftsOnItWhileItIsInteractable) {
    Show(R"(<Group id="group"><Button id="button" text="GO"/></Group>)");
    // A reference to a running count that the fixture owns, so later checks see clicks made after
    // this line.
    const int& clicks = Count(Get<Button>("button").OnClick);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    // Four gestures that must not click: a lift 300 pixels away, a cancelled touch, a tap in a
    // disabled group and one on a disabled button.
    Drag(Middle, Middle + Vec2{0, 300});
    Lift();
    Drag(Middle, Middle);
    input.CancelTouches();
    Step(2);
    Get<CanvasGroup>("group").interactable = false;
    Tap(Middle);
    Get<CanvasGroup>("group").interactable = true;
    Get<Button>("button").interactable = false;
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    Get<Button>("button").interactable = true;
    // This finger is down from before the tap until after it, and its own release must add no
    // click.
    input.Press(Middle, 1);
    Tap(Middle);
    input.Release(Middle, 1);
    Step(2);
    EXPECT_EQ(clicks, 2) << "two fingers make one click";
}

TEST_F(TouchTest, AButtonMayVanishUnderTheFinger) {
    Show(R"(<Button id="button"/>)");
    Node& node = Get("button").GetNode();
    Drag(Middle, Middle);
    node.SetActive(false);
    Lift();
    node.SetActive(true);

    Get<Button>("button").OnClick.Subscribe(canvas, [this] { canvas->DestroyNow(); });
    Tap(Middle);
    EXPECT_FALSE(canvas);
}

TEST_F(TouchTest, OneTabOfAGroupIsAlwaysOnAndTheOldOneHearsFirst) {
    Show(R"(<Row><ToggleGroup/><Tab id="a" isOn="true"/><Tab id="b"/></Row>)");
    std::string heard;
    // The handlers run after the loop has ended, so each captures its own copy of id.
    for (const std::string id : {"a", "b"})
        Get<Toggle>(id).OnValueChanged.Subscribe(canvas, [&heard, id](bool on) { heard += id + (on ? "+" : "-"); });
    Tap("b");
    // A tap on the tab that is already on must neither turn it off nor raise anything.
    Tap("b");
    EXPECT_EQ(heard, "a-b+");
    EXPECT_FALSE(canvas->Find("a")->Find("selected")->IsActive());
}

TEST_F(TouchTest, ASliderFollowsADragAlongItButLetsThePageScroll) {
    Show(R"(<ScrollView><Slider id="slider" maxValue="10" value="2"/><Box height="4000"/></ScrollView>)");
    Slider& slider = Get<Slider>("slider");
    const Vec2 middle = Get("slider").GetScreenPosition();
    // A drag across the slider's direction belongs to the page. The next drag starts from the same
    // measured point, so RunFor gives the page time to settle.
    Drag(middle, middle - Vec2{0, 100});
    Lift();
    RunFor(1);
    EXPECT_EQ(slider.GetValue(), 2);

    Drag(middle - Vec2{200, 0}, middle);
    EXPECT_NEAR(slider.GetValue(), 5, 0.01);
    EXPECT_NEAR(slider.GetHandle()->GetScreenPosition().x, middle.x, 1);
}

TEST_F(TouchTest, AWholeNumberSliderTakesTheNearestCountWhereverItIsSet) {
    Show(R"(<Slider id="slider" width="1000" minValue="1" maxValue="5" value="2.6" wholeNumbers="true"/>)");
    Slider& slider = Get<Slider>("slider");
    EXPECT_EQ(slider.GetValue(), 3) << "as authored";
    std::vector<float> heard;
    slider.OnValueChanged.Subscribe(canvas, [&heard](float value) { heard.push_back(value); });

    // Where the finger puts the handle, as a fraction of the track.
    const Vec2 middle = Get("slider").GetScreenPosition();
    // Holds the progress gained over 100 pixels, measured rather than assumed from the width; at()
    // divides by it and multiplies by 100 to get back to pixels.
    const float perPixel = slider.GetProgressAt(middle + Vec2{100, 0}) - slider.GetProgressAt(middle);
    const auto at = [&](float progress) {
        return middle + Vec2{(progress - slider.GetProgressAt(middle)) / perPixel * 100, 0};
    };
    // The value is 1 + 4 * progress: 0.62 gives 3.48, which rounds to 3, and 0.64 below gives
    // 3.56, which rounds to 4.
    Drag(at(0.1f), at(0.62f));
    EXPECT_EQ(slider.GetValue(), 3) << "3.48 of 1 to 5";
    Lift();
    Drag(at(0.3f), at(0.64f));
    EXPECT_EQ(slider.GetValue(), 4) << "3.56";
    Lift();
    // Values are held to the range as well as rounded: 0.2 rises to the minimum of 1, and 9 drops
    // to the maximum of 5.
    for (const auto& [set, kept] : {std::pair{0.2f, 1.0f}, {4.5f, 5.0f}, {9.0f, 5.0f}, {2.49f, 2.0f}}) {
        slider.SetValue(set);
        EXPECT_EQ(slider.GetValue(), kept) << set;
    }
    for (const float value : heard)
        EXPECT_EQ(value, std::round(value)) << "never told of a fraction";

    // Switched after the check above, because the listener is still subscribed and would hear 2.6
    // too.
    slider.wholeNumbers = false;
    slider.SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 2.6f) << "an ordinary slider keeps fractions";
}

TEST_F(TouchTest, TypingEditsWholeCharactersUpToTheLimit) {
    Show(R"(<TextInput id="field" maxLength="4"/>)");
    TextInput& field = Get<TextInput>("field");
    const int& edits = Count(field.OnEndEdit);
    input.Type("ignored");
    Tap("field");
    // The line break is dropped and z would be a fifth character, which leaves aéöñ; an accented
    // letter counts as one though it takes two bytes in UTF-8. Left and Backspace then remove ö, <
    // fills the free place and > finds the field full.
    input.Type("aé\nöñz");
    input.PressKey(Key::Left);
    input.PressKey(Key::Backspace);
    input.Type("<>");
    Step(4);
    EXPECT_EQ(field.GetText(), "aé<ñ");

    Tap(Vec2{10, 10});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(edits, 1);
}

TEST_F(TouchTest, AFieldHandedOverIsSelectedWholeAndTypingReplacesIt) {
    Show(R"(<TextInput id="field" maxLength="6"/>)");
    TextInput& field = Get<TextInput>("field");
    field.SetText("Player");
    Tap("field");
    EXPECT_TRUE(field.IsAllSelected());
    input.Type("\t");
    Step();
    EXPECT_EQ(field.GetText(), "Player") << "a control character alone replaces nothing";
    EXPECT_TRUE(field.IsAllSelected());
    input.Type("Ana");
    Step();
    EXPECT_EQ(field.GetText(), "Ana") << "replaced, and the limit counts what is left, not what was selected";
    EXPECT_FALSE(field.IsAllSelected());

    // A tap while editing only places the caret; handed over again, a deletion takes all of it.
    Tap("field");
    EXPECT_FALSE(field.IsAllSelected());
    field.Unfocus();
    field.Focus();
    input.PressKey(Key::Backspace);
    Step();
    EXPECT_EQ(field.GetText(), "");

    field.SetText("Bo");
    field.Unfocus();
    field.Focus();
    // End drops the selection and puts the caret after Bo, so four of the seven typed characters
    // fit, the space included.
    input.PressKey(Key::End);
    input.Type("bby Sue");
    Step();
    EXPECT_EQ(field.GetText(), "Bobby ") << "a caret moved keeps the text, and typing stops at the limit";
    EXPECT_EQ(field.GetLength(), field.GetMaxLength());
}

TEST_F(TouchTest, AHeldKeyRepeatsOnlyWhenItEdits) {
    Show("");
    std::vector<Key> heard;
    input.OnKey.Subscribe(canvas, [&heard](Key key) { heard.push_back(key); });
    for (const Key key : {Key::Backspace, Key::Escape, Key::Back}) {
        input.PressKey(key);
        input.PressKey(key, true);
        input.PressKey(key, true);
    }
    Step();
    EXPECT_THAT(heard, testing::ElementsAre(Key::Backspace, Key::Backspace, Key::Backspace, Key::Escape, Key::Back));
}

TEST_F(TouchTest, TheJoystickCentresOnTheFingerAndTrailsAfterIt) {
    Show(R"(<Joystick id="stick" travel="100"/>)");
    Joystick& stick = Get<Joystick>("stick");
    Drag(Middle, Middle + Vec2{50, 0});
    EXPECT_EQ(stick.GetDirection(), Vec2(0.5f, 0));
    // At 400 the finger is beyond the travel of 100 and pulls the centre along to 300; back at 250
    // it is 50 to the left of that, hence -0.5. The Step after each move lets the stick see 400
    // before 250 replaces it.
    for (const float x : {400.0f, 250.0f}) {
        input.Move(Middle + Vec2{x, 0});
        Step();
    }
    EXPECT_EQ(stick.GetDirection(), Vec2(-0.5f, 0));

    stick.SetEnabled(false);
    EXPECT_EQ(stick.GetDirection(), Vec2(0));
    Lift();
    // Put down while the stick is disabled and kept down as it is enabled. Measured from near the
    // middle, 300 is past the travel, so the direction is cut to length 1.
    Drag(Middle, Middle);
    stick.SetEnabled(true);
    for (const float y : {1.0f, 300.0f}) {
        input.Move(Middle + Vec2{0, y});
        Step();
    }
    EXPECT_EQ(stick.GetDirection(), Vec2(0, 1)) << "a finger that was down already";
    Lift();
    EXPECT_EQ(stick.GetDirection(), Vec2(0));
}

TEST_F(TouchTest, OnlyTheLinksOfATextAnswer) {
    // The tag's opening bracket is escaped for the XML parser, so that the label receives it as
    // text. The link is the last word: the middle falls on plain words, 95 percent along falls on
    // the link.
    Show(R"(<Label id="text" text="Please do read the &lt;link=terms>terms"><TextLinks/></Label>)");
    std::vector<std::string> clicked;
    Get<TextLinks>("text").OnLinkClicked.Subscribe(canvas, [&](const std::string& id) { clicked.push_back(id); });
    Tap(Middle);
    Tap(PointIn(Get("text").GetScreenRect(), {0.95f, 0.5f}));
    EXPECT_EQ(clicked, std::vector<std::string>{"terms"});
}

TEST_F(TouchTest, APopupCoversTheScreenAndClosesFromItsBackdropWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    Show(R"(<Button id="play" anchor="bottom" text="PLAY"/><Popup id="popup"><Label text="Hello"/></Popup>)");
    Step(30);
    Popup& popup = Get<Popup>("popup");
    const int& closes = Count(popup.GetCloseButton().OnClick);
    // The button is still there but covered, so a tap aimed at it lands on the backdrop and raises
    // the close button's click.
    EXPECT_EQ(UiQuery::FindCover(*UiQuery::FindByText("PLAY").at(0)), canvas->Find("backdrop"));
    Tap(Middle);
    EXPECT_EQ(closes, 0);
    Tap("play");
    EXPECT_EQ(closes, 1);

    const Task<> exit = popup.PlayExit();
    Tap("play");
    Step(30);
    EXPECT_TRUE(exit.IsDone());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(UiQuery::FindByText("Hello").empty());
}

} // namespace
} // namespace Testing
