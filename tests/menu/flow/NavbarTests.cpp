/*
 * Tests the navigation bar's gear tab below and at the trophies that unlock it. Trophies are set
 * and the unlock states refreshed before the bar opens, so it opens on settled values. The tests
 * then click the tab's parts and look at which screens the frame has open.
 */
#include "app/feedback/ToastScreen.h"
#include "app/shell/saves/PlayerSave.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "game_support/GameTest.h"
#include "menu/navigation/NavbarScreen.h"
#include "progression/road/RewardPathUnlockInfo.h"

namespace {

using namespace Main;

/// The navigation bar over the real saves, with the gear menu as the one feature screen that there is.
class Navbar : public Testing::ProjectTest {
protected:
    Navbar() {
        StartProject();
        frame = MakeFrame({"screens/gear/GearMenu", "screens/menu/Navbar", "screens/Toast"});
    }

    void SetTrophies(float trophies) {
        const Ref<CurrencySave> currencies = Get<CurrencySave>();
        // ChangeCurrency adds to the balance, so it is given the difference: going from 10 to 30
        // passes 20.
        currencies->ChangeCurrency("trophy", trophies - currencies->GetValue("trophy"), "test");
        const auto unlocks = Get<Progression::RewardPathUnlockInfo>();
        unlocks->UpdateInfos();
        RunUntil([&] { return !unlocks->IsInvalidated(); });
    }

    Ref<NavbarScreen> Open() {
        const Ref<NavbarScreen> bar = frame->Open<NavbarScreen>();
        Step();
        return bar;
    }

    static Ref<Node> Find(const NavbarScreen& bar, std::string_view tab, std::string_view part) {
        // Searched in two steps, so that a part name such as "lock" is taken from the tab that was
        // asked for.
        return bar.GetNode().Find(tab)->Find(part);
    }

    Ref<UIFrame> frame;
};

TEST_F(Navbar, ALockedTabSaysWhenItOpensAndSwitchesNothing) {
    SetTrophies(0);
    const Ref<NavbarScreen> bar = Open();
    const Ref<Node> lock = Find(*bar, "gearTab", "lock");
    ASSERT_TRUE(lock->IsActiveInHierarchy());
    // The trophies that the tab needs. The next test sets exactly 30 and finds it open, so
    // reaching the number is enough.
    EXPECT_EQ(Find(*bar, "gearTab", "lockText")->GetComponent<Label>()->GetPlainText(), "30");

    lock->GetComponent<Button>()->Click();
    Step();
    EXPECT_TRUE(frame->IsOpened<ToastScreen>());
    // The lock answers with a toast, but the toggle can be clicked too and has to refuse by
    // itself.
    bar->GetNode().Find("gearTab")->GetComponent<Engine::Toggle>()->Click();
    EXPECT_FALSE(frame->IsOpened<Combat::GearMenuScreen>());
}

TEST_F(Navbar, AnUnlockedTabOpensItsScreenAndTheBarClosesIt) {
    SetTrophies(30);
    const Ref<NavbarScreen> bar = Open();
    EXPECT_FALSE(Find(*bar, "gearTab", "lock")->IsActiveInHierarchy());
    // Gear never looked at is news.
    EXPECT_TRUE(Find(*bar, "gearTab", "badge")->IsActiveInHierarchy());

    bar->GetNode().Find("gearTab")->GetComponent<Engine::Toggle>()->Click();
    Step();
    EXPECT_TRUE(frame->IsOpened<Combat::GearMenuScreen>());
    // The bar takes its feature screen with it at once, with no frame in between.
    bar->Close();
    EXPECT_FALSE(frame->IsOpened<Combat::GearMenuScreen>());
}

} // namespace
