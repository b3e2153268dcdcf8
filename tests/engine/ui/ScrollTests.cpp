/*
 * Drives scroll views with simulated touches and checks where they come to rest. Three fixtures
 * build the scenes: a page with a sideways strip inside it, a strip that snaps to its cards, and a
 * list that creates cells on demand. Drag leaves the finger down, so tests can look at the
 * position before Lift. Waiting some frames before Lift lets the speed die away; lifting straight
 * after a quick drag makes a flick.
 */
#include "UiTest.h"
#include "engine/assets/Assets.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace Testing {
namespace {

class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        // The content is 920 + 3900 + 100 = 4920 high in a view of 1920, so the page can scroll by
        // 3000.
        Show(R"(<ScrollView id="page" content.spacing="0">
                  <ScrollRow id="strip"><Button id="card" size="3000 920"/></ScrollRow>
                  <Box height="3900"/>
                  <Button id="last" height="100" text="LAST"/>
                </ScrollView>)");
        page = &Get<ScrollView>("page");
    }

    Ref<ScrollView> page;
};

TEST_F(ScrollTest, ADragGoesToTheViewThatScrollsThatWayAndClicksNothing) {
    ScrollView& strip = Get<ScrollView>("strip");
    // Count returns a reference to a running counter, so it has to be held by reference to see
    // later clicks.
    const int& clicks = Count(Get<Button>("card").OnClick);
    // Mostly sideways, so the strip takes it and the page ignores the 50 upwards.
    Drag({800, 1500}, {400, 1550});
    Step(30);
    Lift();
    EXPECT_NEAR(strip.GetPosition(), 400, 1);
    EXPECT_EQ(page->GetPosition(), 0);

    Drag({500, 1200}, {450, 1600});
    // Read before Lift, because the page would coast on afterwards.
    EXPECT_NEAR(page->GetPosition(), 400, 1);
    Lift();
    EXPECT_NEAR(strip.GetPosition(), 400, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, AFlickCoastsUntilATouchCatchesItWithoutClicking) {
    const int& clicks = Count(Get<Button>("card").OnClick);
    Drag({500, 200}, {500, 450});
    Lift();
    Step(10);
    const float caughtAt = page->GetPosition();
    // The finger covered only 250; the rest was coasting.
    EXPECT_GT(caughtAt, 400);
    // This touch stops the page and is used up by doing so: the page stays where it was caught and
    // the card gets no click.
    Tap(Vec2{500, 1900});
    RunFor(1);
    EXPECT_EQ(page->GetPosition(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, ResistsBeyondItsEndsAndSpringsBack) {
    Drag({500, 900}, {500, 100});
    EXPECT_LT(page->GetPosition(), -100);
    // The finger pulled 800 beyond the start, but the content followed by less than half of that.
    EXPECT_GT(page->GetPosition(), -400);
    Lift();
    RunFor(1);
    EXPECT_EQ(page->GetPosition(), 0);

    input.Scroll({500, 1500}, -100);
    RunFor(4);
    EXPECT_NEAR(page->GetPosition(), 3000, 10);
    Get("last").GetNode().SetActive(false);
    Step(2);
    // Hiding the last 100 shortens the range to 2900, and a page resting at the old end is brought
    // back to the new one.
    EXPECT_EQ(page->GetPosition(), 2900);
}

TEST_F(ScrollTest, CodeCanMoveItAndATouchTakesOver) {
    Await(page->ScrollTo(1500, 0.5f));
    EXPECT_EQ(page->GetNormalizedPosition(), 0.5f);
    // Moves the content behind the view's back; the view must adopt the new position and not
    // restore its own.
    page->GetContent().SetAnchoredPosition({0, 600});
    Step();
    EXPECT_EQ(page->GetPosition(), 600);

    const Task<> glide = page->ScrollTo(3000, 10);
    Tap(Vec2{500, 500});
    // A touch ends the task as well as the movement, so code awaiting the scroll is not left
    // waiting.
    EXPECT_TRUE(glide.IsDone());
    EXPECT_LT(page->GetPosition(), 610);

    const UiQuery::ShownText last = UiQuery::ListTexts().at(0);
    EXPECT_FALSE(last.isInView);
    UiQuery::ScrollIntoView(*last.node);
    const int& clicks = Count(Get<Button>("last").OnClick);
    Tap(UiQuery::GetTapPoint(*last.node));
    EXPECT_EQ(clicks, 1);
}

class SnappingStripTest : public UiTest {
protected:
    /// Four cards of 400 in a view of 1000: the strip rests with the first, second or third at its start, since the
    /// fourth is as far as it goes.
    SnappingStripTest() {
        Show(R"(<ScrollRow id="strip" snaps="true" size="1000 400" content.spacing="0">
                  <Box width="400"/><Box width="400"/><Box width="400"/><Box width="400"/>
                </ScrollRow>
                <ScrollRow id="short" snaps="true" size="1000 400" y="-600" content.spacing="0">
                  <Box width="500"/><Box width="500"/>
                </ScrollRow>)");
        strip = &Get<ScrollView>("strip");
        Step();
    }

    // A positive distance moves the finger left and so scrolls forward. Fewer frames for the same
    // distance make a faster drag.
    void DragBy(float distance, int frames) {
        const Vec2 start = Get("strip").GetScreenRect().GetCenter();
        Drag(start, start - Vec2{distance, 0}, frames);
    }

    Ref<ScrollView> strip;
};

TEST_F(SnappingStripTest, RestsAtTheNearestCardAndAFlickMovesOnByOne) {
    // The third card would rest at 800, but the range ends at 1600 - 1000 = 600, so it shares that
    // place with the fourth.
    EXPECT_THAT((std::vector{strip->GetItemPosition(0), strip->GetItemPosition(1), strip->GetItemPosition(2),
                             strip->GetItemPosition(3)}),
                ::testing::ElementsAre(0, 400, 600, 600));
    EXPECT_EQ(strip->FindNextItem(2, 1), 2) << "the last two rest at the same place";
    // Going back from the fourth card skips the third, since moving there would change nothing.
    EXPECT_EQ(strip->FindNextItem(3, -1), 1);

    DragBy(150, 10);
    Step(30);
    Lift();
    RunFor(1);
    EXPECT_EQ(strip->GetPosition(), 0) << "a slow drag short of half a card goes back";

    // Past 200, half of the first card, so the second one at 400 is nearer.
    DragBy(300, 10);
    Step(30);
    Lift();
    RunFor(1);
    EXPECT_EQ(strip->GetPosition(), 400);

    // Leaves the strip at about 355, where the nearest card would be the second; the speed decides
    // instead.
    DragBy(-45, 3);
    Lift();
    RunFor(1);
    EXPECT_EQ(strip->GetPosition(), 0) << "a quick flick goes on to the next card";

    strip->ScrollToItem(3, 0.3f).Forget();
    RunFor(1);
    EXPECT_EQ(strip->GetPosition(), 600);
}

TEST_F(SnappingStripTest, CardsThatFitStayPutWithoutDividingByNothing) {
    ScrollView& fitting = Get<ScrollView>("short");
    EXPECT_EQ(fitting.GetRange(), 0);
    // The position divided by a range of 0 must give 0, not an undefined number.
    EXPECT_EQ(fitting.GetNormalizedPosition(), 0);
    EXPECT_EQ(fitting.FindItemNear(300), 0);
    EXPECT_EQ(fitting.FindNextItem(0, 1), 0);
    const Vec2 start = Get("short").GetScreenRect().GetCenter();
    Drag(start, start - Vec2{300, 0}, 2);
    Lift();
    RunFor(1);
    EXPECT_EQ(fitting.GetPosition(), 0);
}

class RecyclingListTest : public UiTest {
protected:
    struct Numbers : Object, IListSource {
        int count = 1000;
        int GetCellCount() override { return count; }
        float GetCellSize(int) override { return 180; }
        Ref<Component> GetCellView(RecyclingList& list, int index) override {
            // The cell taken from the list may have shown another index before, so its text is set
            // each time.
            const Ref<Label> cell = list.TakeCell(Prefab<Label>{&Assets::Get<Template>("Cell")});
            cell->SetText(std::to_string(index));
            return cell;
        }
    };

    RecyclingListTest() {
        // Has to exist before the list first asks for a cell, which loads this template by name.
        AddAssetFile("Cell.xml", "<Label/>");
        Show(R"(<RecyclingList id="list" spacing="20"/>)");
        list = &Get<RecyclingList>("list");
        list->SetSource(numbers.Get());
        Step();
    }

    // Fails with an exception if the text is not shown, because at(0) finds nothing.
    float HeightOf(std::string_view text) { return UiQuery::GetTapPoint(*UiQuery::FindByText(text).at(0)).y; }

    Owned<Numbers> numbers = Make<Numbers>();
    Ref<RecyclingList> list;
};

TEST_F(RecyclingListTest, ShowsAnyOfAThousandCellsWithAHandfulOfNodes) {
    // Cells are 180 high and 20 apart, so the middle of the second is 200 + 90 below the top: 1920
    // - 290 = 1630.
    EXPECT_EQ(HeightOf("1"), 1630);
    Await(list->JumpTo(700, 0.5f, 0.5f, 1));
    EXPECT_NEAR(HeightOf("700"), 960, 0.1);
    // A view of 1920 has room for about ten cells at 200 each; the limit leaves a few to spare at
    // the edges.
    EXPECT_LE(list->GetContent().GetNode().GetChildCount(), 12);

    // Shrinks the source while the list stands at cell 700, which no longer exists; the list must
    // come back to the three that do.
    numbers->count = 3;
    list->ReloadInPlace();
    EXPECT_EQ(UiQuery::ListTexts().size(), 3u);
    numbers->count = 0;
    list->Reload();
    Step();
    EXPECT_TRUE(UiQuery::ListTexts().empty());
}

TEST_F(RecyclingListTest, SnapsACellToItsMiddle) {
    list->snaps = true;
    Await(list->JumpTo(50, 0.5f, 0.5f));
    // The 230 goes a little beyond one cell of 200, so cell 51 is nearest to the middle and is
    // pulled back by 30.
    Drag({500, 500}, {500, 730}, 5);
    Step(30);
    Lift();
    RunFor(1);
    EXPECT_NEAR(HeightOf("51"), 960, 0.1);
}

} // namespace
} // namespace Testing
