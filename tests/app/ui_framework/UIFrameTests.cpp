/*
 * Drives a UIFrame through opening, closing, refusals, draw order and errors, using screens built
 * from small in-memory templates. The fixture supplies component types, templates and settings,
 * initializes the frame from them, and then empties the info log. SpyScreen's hooks and the two
 * frame events write to that same log, so one list of expected lines checks the order of both.
 * Misuse that the frame tolerates shows up as warnings, which the tests take from a separate list,
 * while unknown or missing screens throw std::logic_error.
 */
#include "app/shell/saves/PlayerSave.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Ui.h"
#include "game_support/GameTest.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

/// A whole screen in small: a payload, an injected save, and controls that its template supplies.
class GreetingScreen : public UIScreenWith<std::string> {
    // Subscribes on creation rather than on opening, because one instance can be opened again. The
    // button is used here, so the template's controls must be bound before this hook runs.
    void OnCreated() override { _okButton->OnClick.Subscribe(this, &GreetingScreen::Close); }

    void OnOpened() override {
        // Runs at opening, when the payload is already in Parameters: "Pip" with one counted match
        // gives "Pip has played 1 matches".
        _greeting->SetText(fmt::format("{} has played {} matches", Parameters, _playerSave->GetPlayCount()));
    }

    Inject<PlayerSave> _playerSave{this};
    Ref<Label> _greeting;
    Ref<Button> _okButton;

    // The template's ids, greeting and okButton, are these field names without the underscore.
    // Keep both sides in step when renaming.
    DESCRIBE(GreetingScreen, (UIScreen), _greeting, _okButton)
};

constexpr const char* GreetingTemplate = R"(
    <Popup title="Hello">
      <GreetingScreen/>
      <Label id="greeting"/>
      <Button id="okButton" text="OK"/>
    </Popup>)";

/// Logs each hook, with a star while it is visible. The asynchronous ones take a frame.
class SpyScreen : public UIScreen {
    // The star tells whether the node is active at the moment of logging, so the tests can see
    // whether a hook ran before or after the screen was shown or hidden.
    void Note(std::string_view hook) const { Log::Info("{}{}", hook, GetNode().IsActive() ? "*" : ""); }

    // Takes the name by value, since the coroutine reads it after a suspension, when a temporary
    // behind a reference would be gone.
    Task<> NoteLater(std::string hook) {
        co_await Wait::NextFrame();
        Note(hook);
    }

    void OnCreated() override { Note("created"); }
    Task<> OnCreatedAsync() override { return NoteLater("createdAsync"); }
    void OnOpened() override { Note("opened"); }
    Task<> OnOpenedAsync() override { return NoteLater("openedAsync"); }
    void OnClosed() override { Note("closed"); }
    Task<> OnClosedAsync() override { return NoteLater("closedAsync"); }

    DESCRIBE(SpyScreen, (UIScreen))
};

// Has a type and a template but no entry in the settings, so the frame does not know it until a
// test registers it.
class ExtraScreen : public UIScreen {
    DESCRIBE(ExtraScreen, (UIScreen))
};

struct UIFrameTest : Testing::GameTest {
    // Exists before the constructor body runs, but is usable only after Initialize at the end of
    // the set-up.
    Ref<UIFrame> frame = Scope().Create<UIFrame>();

    UIFrameTest() {
        TypeRegistry::Get().AddComponents<GreetingScreen, SpyScreen, ExtraScreen>();
        AddAssetFile("Greeting.xml", GreetingTemplate);
        AddAssetFile("Spy.xml", "<Screen><SpyScreen/></Screen>");
        AddAssetFile("Extra.xml", "<Screen><ExtraScreen/></Screen>");
        // Spy is made on each opening and destroyed on closing. Greeting sets neither flag, and
        // the draw order test can get it without opening it. The order of the two entries matters
        // to that test as well.
        AddAssetFile("data/screens/sample.json", R"({"CanvasRoot": "screens/CanvasRoot", "Screens": [
            {"UIScreen": "Spy", "CreateOnOpen": true, "DestroyOnClose": true}, {"UIScreen": "Greeting"}]})");
        frame->Initialize(Assets::Get<UISettingsData>("sample"));
        frame->OnOpened.Subscribe(frame, [] { Log::Info("open event"); });
        frame->OnClosed.Subscribe(frame, [] { Log::Info("close event"); });
        // Discards what the set-up logged, so that a test's exact lists hold only its own lines.
        TakeInfos();
    }
};

TEST_F(UIFrameTest, AScreenShowsItsPayloadAndClosesItself) {
    Get<PlayerSave>()->IncrementPlayCount();
    const Ref<GreetingScreen> screen = frame->Open<GreetingScreen>("Pip");
    EXPECT_EQ(screen->GetNode().Find("greeting")->GetComponent<Label>()->GetText(), "Pip has played 1 matches");

    // Opening a screen that is already open yields the same instance with the new payload, and a
    // warning instead of an error.
    EXPECT_EQ(Await(frame->OpenAsync<GreetingScreen>("Juno")), screen);
    EXPECT_EQ(screen->Parameters, "Juno");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("GreetingScreen already opened")));

    // Taken before the click, so the task is seen pending first. The click then completes it
    // within the same call, with no frame run in between.
    const Task<> closed = screen->WaitForClose();
    EXPECT_FALSE(closed.IsDone());
    screen->GetNode().Find("okButton")->GetComponent<Button>()->Click();
    EXPECT_TRUE(closed.HasSucceeded());
    EXPECT_FALSE(frame->IsOpened<GreetingScreen>());
    frame->Close<GreetingScreen>();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("already closed")));
}

// A plain opening shows the screen and raises the event before the hook, hence "opened*" comes
// after "open event". An asynchronous one finishes both hooks first, so they log without a star,
// and closing hooks still see the screen visible.
TEST_F(UIFrameTest, PlainCallsRunTheHookLastAndAsynchronousOnesFirst) {
    frame->Open<SpyScreen>()->Close();
    EXPECT_THAT(TakeInfos(), ElementsAre("created", "open event", "opened*", "close event", "closed"));

    // The inner Await yields the opened screen and the outer one its closing. "created" is logged
    // again because the first closing destroyed the earlier instance.
    Await(Await(frame->OpenAsync(typeid(SpyScreen)))->CloseAsync());
    EXPECT_THAT(TakeInfos(), ElementsAre("created", "createdAsync", "opened", "openedAsync", "open event", "closed*",
                                         "closedAsync*", "close event"));
}

TEST_F(UIFrameTest, ASecondOpeningWhileTheFirstRunsIsRefused) {
    // Created on opening, and opened across frames: the window in which a double tap came through.
    const Task<Ref<SpyScreen>> first = frame->OpenAsync<SpyScreen>();
    EXPECT_TRUE(frame->IsOpening<SpyScreen>());
    const Task<Ref<SpyScreen>> second = frame->OpenAsync<SpyScreen>();
    // The refusal needs no frame: the second task is complete at once and holds an empty
    // reference.
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(Await(second)) << "refused, not a second screen";
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("SpyScreen is already opening")));
    const Ref<SpyScreen> screen = Await(first);
    EXPECT_FALSE(frame->IsOpening<SpyScreen>());
    EXPECT_THAT(TakeInfos(), ElementsAre("created", "createdAsync", "opened", "openedAsync", "open event"))
        << "each hook once";

    EXPECT_TRUE(screen->IsOpened());
}

TEST_F(UIFrameTest, TheSettingsDecideTheDrawOrder) {
    const Prefab<UIScreen> extra{&Assets::Get<Template>("Extra")};
    frame->TryRegisterScreen<ExtraScreen>({.UIScreen = extra});
    // Spy is at 0 while only Greeting follows it. Extra, which the settings do not list, then goes
    // in at 0 as well, which leaves Greeting at 2.
    EXPECT_EQ(frame->Open<SpyScreen>()->GetNode().GetSiblingIndex(), 0);
    EXPECT_EQ(frame->Open(extra)->GetNode().GetSiblingIndex(), 0);
    EXPECT_EQ(frame->Get<GreetingScreen>()->GetNode().GetSiblingIndex(), 2);
}

TEST_F(UIFrameTest, ScreensThatAreNotThereAreErrors) {
    const Ref<SpyScreen> spy = frame->Open<SpyScreen>();
    spy->Close();
    Step();
    // The reference does not keep the screen alive: after closing and one step it tests false.
    EXPECT_FALSE(spy);
    // Get does not create a screen, so a registered one that was destroyed is an error here,
    // whereas Open would make it anew.
    EXPECT_THAT([&] { frame->Get<SpyScreen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("is not created")));
    EXPECT_THAT([&] { frame->Open<ExtraScreen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("is not registered")));
    EXPECT_THROW(Await(frame->OpenAsync<ExtraScreen>()), std::logic_error);
    EXPECT_THROW(MakeFrame({"Spy", "Spy"}), std::logic_error);
}

} // namespace
