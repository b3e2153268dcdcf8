/*
 * Drives the tips screen and its badge in a menu frame that the fixture builds. Open puts the
 * screen up and steps the game before anything is read, and texts and visibility are then looked
 * up by node id. The badge test needs no screen reference, since opening and closing the tips is
 * what must hide it.
 */
#include "app/shell/saves/PlayerSave.h"
#include "game_support/GameTest.h"
#include "menu/tips/TipsBadgeController.h"
#include "menu/tips/TipsScreen.h"

namespace {

using namespace Main;

class Tips : public Testing::GameTest {
protected:
    Tips() { frame = MakeFrame({"screens/menu/Tips"}); }

    Ref<TipsScreen> Open() {
        const Ref<TipsScreen> tips = frame->Open<TipsScreen>();
        Step(2);
        return tips;
    }

    static std::string TextOf(const TipsScreen& tips, std::string_view id) {
        return tips.GetNode().Find(id)->GetComponent<Label>()->GetPlainText();
    }
    static bool IsShown(const TipsScreen& tips, std::string_view id) {
        return tips.GetNode().Find(id)->IsActiveInHierarchy();
    }

    Ref<UIFrame> frame;
};

TEST_F(Tips, PagesAreNumberedWithTwoDigits) {
    // Indices count from zero, so 8 gives "09. ", and 9 is the first to fill both digits by
    // itself.
    for (const auto [index, number] : {std::pair{0, "01. "}, {8, "09. "}, {9, "10. "}, {10, "11. "}})
        EXPECT_EQ(TipsScreen::FormatPageNumber(index), number);
}

TEST_F(Tips, EachOpeningStartsAtTheFirstPageAndTheArrowsWrapAround) {
    const Ref<TipsScreen> tips = Open();
    const int last = static_cast<int>(Assets::Get<TipsDatabase>("no_swipe").Tips.size()) - 1;
    EXPECT_EQ(TextOf(*tips, "titleText"), "01. Run");
    EXPECT_FALSE(IsShown(*tips, "previousButton"));
    EXPECT_TRUE(IsShown(*tips, "nextButton"));

    tips->PreviousPage();
    EXPECT_EQ(tips->GetCurrentPage(), last);
    EXPECT_FALSE(IsShown(*tips, "nextButton"));
    tips->NextPage();
    EXPECT_EQ(tips->GetCurrentPage(), 0);

    // Leaving from the second page makes the return to page 0 visible; closing on page 0 would
    // prove nothing.
    tips->NextPage();
    tips->Close();
    Open();
    EXPECT_EQ(tips->GetCurrentPage(), 0);
}

TEST_F(Tips, TheBadgeGoesForGoodOnceTheTipsHaveBeenOpened) {
    const Ref<Node> badge = Instantiate(R"(<Node><Node id="group"/><TipsBadgeController/></Node>)");
    EXPECT_TRUE(badge->Find("group")->IsActiveInHierarchy());
    Open()->Close();
    EXPECT_FALSE(badge->Find("group")->IsActiveInHierarchy());
    // The flag is read after a relaunch, so it must have been saved and not merely held in memory.
    Relaunch();
    EXPECT_TRUE(AddSave<PlayerSave>()->IsTipsSeen());
}

} // namespace
