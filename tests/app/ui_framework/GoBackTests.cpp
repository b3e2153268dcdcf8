/*
 * Checks which screen a step back closes, whether it comes from GoBack or from a key press. The
 * test screens close when one of their buttons is clicked, so a closed screen shows that the frame
 * found a button and used it. A way back is a button marked with GoesBack or a popup's own close
 * button; a topmost screen with neither stops the step.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/TextInput.h"
#include "game_support/GameTest.h"

namespace {

/// Closes itself with whichever of its buttons is tapped: a marked one, or its popup's close button.
class ClosingScreen : public UIScreen {
    void OnCreated() override {
        // Inactive buttons are included, so one that is hidden when the screen is created still
        // closes it once it is shown.
        for (const Ref<Button>& button : GetNode().GetComponentsInChildren<Button>(Inactive::Include))
            button->OnClick.Subscribe(this, [this] { Close(); });
    }

    DESCRIBE(ClosingScreen, (UIScreen))
};

/// A reward that has to be collected: it covers everything and has no way back.
class CollectScreen : public ClosingScreen {
    DESCRIBE(CollectScreen, (ClosingScreen))
};

// Its markup has no button of its own, so the subscription finds the close button that comes with
// the popup.
class PopupScreen : public ClosingScreen {
    DESCRIBE(PopupScreen, (ClosingScreen))
};

class FieldScreen : public ClosingScreen {
    DESCRIBE(FieldScreen, (ClosingScreen))
};

struct GoBackTest : Testing::GameTest {
    Ref<UIFrame> frame;

    GoBackTest() {
        // The markup names these components by type, so they are registered before MakeFrame
        // builds the screens from it.
        TypeRegistry::Get().AddComponents<ClosingScreen, CollectScreen, PopupScreen, FieldScreen>();
        AddAssetFile("Marked.xml", R"(<Screen><ClosingScreen/>
            <Button id="backButton" anchor="top-left" size="160" text="BACK"><GoesBack/></Button></Screen>)");
        AddAssetFile("Popup.xml", R"(<Popup title="INFO"><PopupScreen/><Label text="Some words"/></Popup>)");
        AddAssetFile("Field.xml", R"(<Screen><FieldScreen/><TextInput id="field" anchor="bottom"/>
            <Button anchor="top-right" size="160" text="X"><GoesBack/></Button></Screen>)");
        // The collect button has no GoesBack mark, so it closes the screen when tapped but is no
        // way back.
        AddAssetFile("Collect.xml", R"(<Screen><CollectScreen/><Box style="dim"/>
            <Button id="collectButton" text="COLLECT"/></Screen>)");
        frame = MakeFrame({"Marked", "Popup", "Field", "Collect"});
    }
};

TEST_F(GoBackTest, TheTopmostScreenGoesBackFirst) {
    EXPECT_FALSE(frame->GoBack()) << "nothing open";
    frame->Open<ClosingScreen>();
    frame->Open<PopupScreen>();
    Step();

    EXPECT_TRUE(frame->GoBack());
    EXPECT_FALSE(frame->IsOpened<PopupScreen>()) << "the popup's close button";
    EXPECT_TRUE(frame->IsOpened<ClosingScreen>());
    Step();
    EXPECT_TRUE(frame->GoBack());
    EXPECT_FALSE(frame->IsOpened<ClosingScreen>()) << "the marked button";
    // With both screens closed there is nothing left to go back from, and the result is false
    // again.
    EXPECT_FALSE(frame->GoBack());
}

TEST_F(GoBackTest, WhatMustBeAnsweredIsNeverSkipped) {
    const Ref<ClosingScreen> marked = frame->Open<ClosingScreen>();
    frame->Open<CollectScreen>();
    Step();
    EXPECT_FALSE(frame->GoBack()) << "covered by the reward, which has no way back";
    EXPECT_TRUE(marked->IsOpened());
    EXPECT_TRUE(frame->IsOpened<CollectScreen>());

    // Closed directly, because going back is refused here. The marked screen is now on top, and
    // only its disabled button stands in the way.
    frame->Close<CollectScreen>();
    marked->GetNode().Find("backButton")->GetComponent<Button>()->interactable = false;
    Step();
    EXPECT_FALSE(frame->GoBack()) << "a button that would not take a tap";
    EXPECT_TRUE(marked->IsOpened());
}

TEST_F(GoBackTest, EscapeGoesBackUnlessATextFieldHasIt) {
    const Ref<FieldScreen> screen = frame->Open<FieldScreen>();
    const Ref<TextInput> field = screen->GetNode().Find("field")->GetComponent<TextInput>();
    // A focused field gets the first Escape for itself, which costs the user one more press to
    // leave the screen.
    field->Focus();
    Step();
    System<Input>().PressKey(Key::Escape);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(screen->IsOpened()) << "Esc only let go of the field";

    // With the focus gone, the Back key reaches the screen and its marked button.
    System<Input>().PressKey(Key::Back);
    Step();
    EXPECT_FALSE(screen->IsOpened());

    frame->Open<PopupScreen>();
    Step();
    // Escape does the same as Back when no field is focused.
    System<Input>().PressKey(Key::Escape);
    Step();
    EXPECT_FALSE(frame->IsOpened<PopupScreen>());
}

} // namespace
