/*
 * Tests which game modes can be chosen, which are marked as new and which one a match will use.
 * Unlock gives trophies and refreshes the road's unlock information; the screen and ModeProgress
 * then judge each mode from that information and the player save. The picked mode and what has
 * been seen outlive the screen, so several tests close and reopen it to check that they were kept.
 */
#include "app/economy/CurrencyDatabase.h"
#include "core/currency/CurrencySave.h"
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "menu/modes/ModeSelectorScreen.h"
#include "progression/road/RewardPathUnlockInfo.h"

namespace {

using namespace Main;

class ModeSelectorTest : public Testing::ProjectTest {
protected:
    ModeSelectorTest() {
        StartProject();
        frame = MakeFrame({"screens/menu/ModeSelector"});
    }

    /// Enough trophies for the road to unlock that mode.
    void Unlock(const Game::ModeData& mode) {
        auto& unlockInfo = *Get<Progression::RewardPathUnlockInfo>();
        // The requirement is read only once the unlock information is valid; the same wait follows
        // the update below, so that callers see the new state.
        RunUntil([&] { return !unlockInfo.IsInvalidated(); });
        // The requirement is added to the trophies already held rather than replacing them, so
        // unlocking a second mode would overshoot.
        const int trophies = unlockInfo.GetModeUnlockInfo(&mode)->TrophyRequirement;
        Get<CurrencySave>()->ChangeCurrency(Assets::Get<CurrencyDatabase>().Trophy()->Uid, static_cast<float>(trophies),
                                            "test", false);
        unlockInfo.UpdateInfos();
        RunUntil([&] { return !unlockInfo.IsInvalidated(); });
    }

    Ref<ModeSelectorScreen> Open() {
        const Ref<ModeSelectorScreen> screen = frame->Open<ModeSelectorScreen>();
        Step();
        return screen;
    }

    /// The entry that shows that mode's title.
    static Node& FindEntry(const Game::ModeData& mode) {
        // Goes from the title's text up to the entry around it, so the tags and the button of that
        // one mode can be read.
        return UiQuery::FindByText(mode.Title).at(0)->GetComponentInParent<ModeSelectorToggleController>()->GetNode();
    }
    static bool IsShown(Node& entry, std::string_view id) { return entry.Find(id)->IsActiveInHierarchy(); }
    static bool CanChoose(Node& entry) { return entry.GetComponent<Button>()->IsInteractable(); }

    // Built anew on each call from the current saves, so a choice made through one object is seen
    // by the next only because it was saved.
    ModeProgress GetProgress() const { return {*modes, *Get<PlayerSave>(), *Get<Progression::RewardPathUnlockInfo>()}; }

    Ref<UIFrame> frame;
    // Must stay above the two modes below: members are initialised in the order they are declared,
    // and both look themselves up through this pointer.
    const Game::ModeDatabase* modes = &Assets::Get<Game::ModeDatabase>();
    const Game::ModeData& deathmatch = *modes->GetModeById("deathmatch");
    const Game::ModeData& wallSmash = *modes->GetModeById("wall_smash");
};

TEST_F(ModeSelectorTest, TheDefaultModeIsChosenUntilAnotherIsAndOnlyAnAvailableModeCanBeChosen) {
    // Only deathmatch is meant to open; the test relies on wall_smash needing more trophies than
    // this gives.
    Unlock(deathmatch);
    Open();
    Node& classic = FindEntry(*modes->Default);
    EXPECT_TRUE(IsShown(classic, "selectedTag"));
    EXPECT_FALSE(IsShown(classic, "lockTag")) << "the default mode has no trophies to show";
    // The mode that is already selected cannot be chosen again, so its button is off just like
    // that of a locked mode.
    EXPECT_FALSE(CanChoose(classic));

    Node& locked = FindEntry(wallSmash);
    EXPECT_TRUE(IsShown(locked, "lockTag"));
    EXPECT_FALSE(CanChoose(locked));
    const int needed = Get<Progression::RewardPathUnlockInfo>()->GetModeUnlockInfo(&wallSmash)->TrophyRequirement;
    EXPECT_EQ(locked.Find("trophies")->GetComponent<Label>()->GetText(), fmt::format("<sprite=trophy>{}", needed));

    Node& available = FindEntry(deathmatch);
    EXPECT_TRUE(IsShown(available, "chooseTag"));
    ASSERT_TRUE(CanChoose(available));
    available.GetComponent<Button>()->Click();
    EXPECT_EQ(Get<PlayerSave>()->GetSelectedMode(), "deathmatch");
    EXPECT_FALSE(frame->IsOpened<ModeSelectorScreen>()) << "choosing closes it";

    Open();
    EXPECT_TRUE(IsShown(FindEntry(deathmatch), "selectedTag"));
    // With deathmatch picked, the default mode turns from selected into one that can be chosen.
    EXPECT_TRUE(IsShown(FindEntry(*modes->Default), "chooseTag"));
}

TEST_F(ModeSelectorTest, AModeStaysNewUntilTheSelectorHasBeenClosedOnceAfterItsUnlock) {
    EXPECT_FALSE(GetProgress().HasNewMode());
    Unlock(deathmatch);
    EXPECT_TRUE(GetProgress().HasNewMode());

    const Ref<ModeSelectorScreen> screen = Open();
    EXPECT_TRUE(IsShown(FindEntry(deathmatch), "newBadge"));
    EXPECT_FALSE(IsShown(FindEntry(wallSmash), "newBadge")) << "a locked mode is not new";
    EXPECT_FALSE(IsShown(FindEntry(*modes->Default), "newBadge"));

    // Closing is what marks the modes as seen; opening alone left the badge in place above.
    screen->Close();
    EXPECT_FALSE(GetProgress().HasNewMode()) << "seen, though not chosen";
    EXPECT_EQ(Get<PlayerSave>()->GetSelectedMode(), "");
    Open();
    EXPECT_FALSE(IsShown(FindEntry(deathmatch), "newBadge"));
}

TEST_F(ModeSelectorTest, PlayTakesThePickedModeWhileThePlayerMayPlayIt) {
    EXPECT_EQ(&GetProgress().GetPicked(), modes->Default) << "nothing picked yet";
    Unlock(deathmatch);
    GetProgress().Select(deathmatch);
    EXPECT_EQ(&GetProgress().GetPicked(), &deathmatch);

    // A pick that the player could not make now (a save from another build, an edited one) plays the default.
    for (const char* id : {"wall_smash", "no_such_mode"}) {
        // Writes the id straight into the save, without going through Select, so it can hold a
        // locked mode or one that does not exist.
        Get<PlayerSave>()->ChangeMode(id);
        EXPECT_EQ(&GetProgress().GetPicked(), modes->Default) << id;
    }
}

} // namespace
