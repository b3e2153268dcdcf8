#include "engine/assets/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game_support/GameTest.h"

namespace {

/// The hidden landing: a button that counts its taps.
class UnderScreen : public UIScreen {
public:
    int taps = 0;

private:
    void OnCreated() override {
        GetNode().Find("underButton")->GetComponent<Button>()->OnClick.Subscribe(this, [this] { ++taps; });
    }

    DESCRIBE(UnderScreen, (UIScreen))
};

/// Covers the whole screen with a picture that takes no touches, and has its only control in a corner.
class CoverScreen : public UIScreen {
    DESCRIBE(CoverScreen, (UIScreen))
};

/// The same, but an overlay such as the top bar, which lets through what lands beside its controls.
class OverlayScreen : public UIScreen {
    DESCRIBE(OverlayScreen, (UIScreen))
};

constexpr const char* Cover = R"(<Box color="#3A2AA8" blocksTouches="false"/>
    <Button anchor="top-right" size="160" text="X"/></Screen>)";

struct FullScreenTest : Testing::GameTest {
    Ref<UIFrame> frame;

    FullScreenTest() {
        TypeRegistry::Get().AddComponents<UnderScreen, CoverScreen, OverlayScreen>();
        AddAssetFile("Under.xml", R"(<Screen><UnderScreen/><Button id="underButton" size="300" text="GO"/></Screen>)");
        AddAssetFile("Cover.xml", std::string{R"(<Screen><CoverScreen fullScreen="true"/>)"} + Cover);
        AddAssetFile("Overlay.xml", std::string{R"(<Screen><OverlayScreen/>)"} + Cover);
        frame = MakeFrame({"Under", "Cover", "Overlay"});
    }

    /// A tap where the hidden button is.
    int TapTheMiddle() {
        const Ref<UnderScreen> under = frame->Get<UnderScreen>();
        const Vec2 middle =
            under->GetNode().Find("underButton")->GetComponent<RectTransform>()->GetScreenRect().GetCenter();
        System<Input>().Press(middle);
        Step();
        System<Input>().Release(middle);
        Step(2);
        return under->taps;
    }
};

TEST_F(FullScreenTest, AFullScreenTakesTheTouchesThatWouldFallThroughIt) {
    frame->Open<UnderScreen>();
    frame->Open<OverlayScreen>();
    Step();
    EXPECT_EQ(TapTheMiddle(), 1) << "an overlay lets the touch through";

    frame->Open<CoverScreen>();
    Step();
    EXPECT_EQ(TapTheMiddle(), 1) << "the full screen took it, though nothing of it reacts there";

    frame->Close<CoverScreen>();
    Step();
    EXPECT_EQ(TapTheMiddle(), 2);
}

} // namespace
