/*
 * Drives the settings and unlock screens through their visible controls and checks the effect on
 * audio, haptics, opened links and the frame. Every test starts from a started project, and the
 * relaunch test has to start it again by hand before saved settings can take effect.
 */
#include "app/configs/ApplicationConfigs.h"
#include "app/settings/SettingsMenuScreen.h"
#include "app/unlocks/CurrencyUnlockedScreen.h"
#include "app/unlocks/FeatureUnlockedScreen.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerChannel.h"
#include "engine/platform/device/Haptics.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/controls/Slider.h"
#include "game_support/GameTest.h"

namespace {

class SettingsTest : public Testing::ProjectTest {
protected:
    SettingsTest() { StartProject(); }

    Ref<Node> OpenSettings() {
        Node& screen = MakeFrame({"screens/Settings"})->Open<Kto::Settings::SettingsMenuScreen>()->GetNode();
        Step();
        return &screen;
    }
    static void Click(std::string_view text) {
        // Finds the button by the text inside it; at throws if the text is not on screen, so a
        // missing label ends the test here.
        UiQuery::FindByText(text).at(0)->GetComponentInParent<Button>()->Click();
    }
};

TEST_F(SettingsTest, TheVolumeHoldsOverVisitsAndIsAppliedAtStartUp) {
    const float authored = Assets::Get<MixerChannel>("Music").level;
    // The slider runs from silence to the authored level, not to a fixed maximum: 0.5 gives the
    // midpoint and 1 gives the authored level back.
    const float half = (authored + Audio::SilentLevel) / 2;
    OpenSettings()->Find("music")->GetComponentInChildren<Slider>()->SetValue(0.5f);
    Click("Vibration");

    Relaunch();
    StartProject();
    // Read before the settings screen is opened, so the start-up itself must have applied the
    // saved level.
    EXPECT_EQ(Audio::Get().GetLevel("Music"), half);
    EXPECT_TRUE(System<Haptics>().isEnabled);

    const Ref<Slider> slider = OpenSettings()->Find("music")->GetComponentInChildren<Slider>();
    // Opening the screen fills in the slider, which must not change the level.
    EXPECT_EQ(Audio::Get().GetLevel("Music"), half);
    slider->SetValue(1);
    EXPECT_EQ(Audio::Get().GetLevel("Music"), authored);
}

TEST_F(SettingsTest, TheChatButtonOpensOnlyWebLinks) {
    OpenSettings();
    // The link is changed while the screen stays open, so it has to be read at the click. The file
    // link leaves no record, and the https link does.
    for (const char* link : {"file:///etc/passwd", "https://chat.invalid/join"}) {
        Get<ApplicationConfigs>()->GetData().chatInviteLink = link;
        Click("CHAT");
    }
    Click("SUPPORT");
    EXPECT_THAT(System<UrlOpener>().GetRecorded(),
                testing::ElementsAre("https://chat.invalid/join", testing::StartsWith("mailto:support")));
}

using UnlockScreens = SettingsTest;

TEST_F(UnlockScreens, NameWhatIsNewAndCloseByTheirButtons) {
    const Ref<UIFrame> frame = MakeFrame({"screens/FeatureUnlocked", "screens/CurrencyUnlocked"});
    frame->Open<CurrencyUnlockedScreen>(CurrencyRewardData::Dynamic(&Assets::Get<CurrencyData>("ticket"), 5));
    RunFor(1);
    EXPECT_EQ(UiQuery::FindByText("Tickets!").size(), 1);
    EXPECT_EQ(UiQuery::FindByText("+5").size(), 1);
    Click("OK");

    // The second screen opens after the first was closed by its button; the last check needs both
    // to be closed.
    const auto screen = frame->Open<FeatureUnlockedScreen>(Assets::Get<FeatureDatabase>().Gear);
    RunFor(1);
    EXPECT_THAT(screen->GetNode().Find("unlockText")->GetComponent<Label>()->GetPlainText(), testing::EndsWith("Gear"));
    Click("GREAT!");
    EXPECT_FALSE(frame->IsOpened<CurrencyUnlockedScreen>() || screen->IsOpened());
}

} // namespace
