/*
 * Shows small UI templates and compares the resulting rectangles with edges worked out by hand.
 * EdgesOf gives left, bottom, right and top in pixels of the display, with y growing upwards; the
 * canvas is 1080 by 1920 units, and one unit is one pixel until a test resizes the display. Later
 * tests change text, children or sizes and look again. Several read without a Step in between, so
 * a question about a rectangle has to bring the layout up to date first.
 */
#include "UiTest.h"
#include "engine/ui/layout/Measurable.h"

namespace Testing {
namespace {

using LayoutTest = UiTest;
using Sides = std::array<int, 4>;

TEST_F(LayoutTest, PlacesARectangleAsItsTemplateSays) {
    // Margins run left, top, right, bottom. In the padded Row, the inactive box, the empty label
    // and the floating box take neither room nor spacing: 10 + 100 + 20 + 60 + 10 = 200 wide. In
    // the flex Row, 1080 - 180 = 900 is shared 1 to 2, so the last box gets 600. Where no spacing
    // is given it is 24. A grid cell of width 0 shares the width, (1080 - 80) / 2 = 500, and an
    // incomplete last row is centred unless align says otherwise.
    const std::pair<std::string, Sides> cases[] = {
        {R"(<Box id="it" margin="10 20 30 40"/>)", {10, 40, 1050, 1900}},
        {R"(<Box id="it" anchor="top" y="-100" height="200"/>)", {0, 1620, 1080, 1820}},
        {R"(<Box id="it" anchor="bottom-right" x="-8" size="100 50" pivot="top-left"/>)", {972, 0, 1072, 50}},
        {R"(<Box id="it" anchorMin="0.5 0" anchorMax="1 0.25" maxWidth="140"/>)", {740, 0, 880, 480}},
        {R"(<Image id="it" sprite="ui/close" height="200" anchor="left"/>)", {0, 860, 200, 1060}},
        {R"(<Row id="it" padding="10" spacing="20"><Box size="100"/><Box size="500" active="false"/><Label/>
              <Box size="60 40"/><Box size="900" floating="true"/></Row>)",
         {440, 900, 640, 1020}},
        {R"(<Row height="100" spacing="0"><Box width="180"/><Box/><Box id="it" flex="2"/></Row>)",
         {480, 910, 1080, 1010}},
        {R"(<Column spacing="0"><Box height="100"/><Box id="it"/><Box height="300"/></Column>)", {0, 300, 1080, 1820}},
        {R"(<Column size="400" align="top-left"><Box size="50"/><Box id="it" size="50" anchor="right"/></Column>)",
         {690, 1036, 740, 1086}},
        {R"(<Grid anchor="top" columns="2" spacing="80 10" cellSize="0 100"><Box/><Box/><Box id="it"/></Grid>)",
         {290, 1710, 790, 1810}},
        {R"(<Grid anchor="top" cellSize="500 100" align="top-left"><Box/><Box/><Box id="it"/></Grid>)",
         {0, 1696, 500, 1796}},
    };
    for (const auto& [xml, expected] : cases) {
        Show(xml);
        EXPECT_EQ(EdgesOf("it"), expected) << xml;
    }
}

TEST_F(LayoutTest, FollowsTheDisplayAndItsSafeArea) {
    Show(R"(<SafeArea><Box id="corner" anchor="top-right" size="200"/></SafeArea>)");
    System<Display>().SetSize({720, 960});
    System<Display>().insets.top = 30;
    Step();
    // The new display is wider in proportion, so the height stays 1920 and the width becomes 720 *
    // 1920 / 960 = 1440. Two units now make one pixel.
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->GetSize(), Vec2(1440, 1920));
    // The 200 units are 100 pixels, and the top edge is 960 - 30 = 930, below the inset.
    EXPECT_EQ(EdgesOf("corner"), (Sides{620, 830, 720, 930}));
}

TEST_F(LayoutTest, AWrappedTextPushesItsNeighboursAndGrowsItsPanel) {
    Show(R"(<Column id="panel" anchor="top" width="500">
              <Row><Box size="100 10"/><Label id="text" text="Short"/></Row>
              <Box id="below" height="10"/>
            </Column>)");
    const float oneLine = Get("text").GetSize().y;
    const int belowAtFirst = EdgesOf("below")[1];

    Get<Label>("text").SetText("A text that is a good deal too long for one line of this panel");
    // What the panel leaves: 500 - 100 for the box - 24 of default spacing.
    EXPECT_NEAR(Get("text").GetSize().x, 376, 0.01);
    EXPECT_GT(Get("text").GetSize().y, 2 * oneLine);
    // The text wraps at its full size; it is not shrunk to fit.
    EXPECT_EQ(Get<Label>("text").GetTextLayout().GetFontSize(), 40);
    EXPECT_LT(EdgesOf("below")[1], belowAtFirst - oneLine);
    // The panel hangs from the top, so it grows downwards and its lower edge goes along with its
    // last child.
    EXPECT_EQ(EdgesOf("panel")[1], EdgesOf("below")[1]);
}

TEST_F(LayoutTest, FollowsChildrenThatComeGoAndChangePlaces) {
    Show(R"(<Row id="row" anchor="left" spacing="0"><Box id="a" size="100"/><Box id="b" size="10"/></Row>)");
    Get("b").GetNode().SetAsFirstSibling();
    EXPECT_EQ(EdgesOf("a")[0], 10);
    RectTransform::Create("c", canvas->Find("row"))->SetSize(Vec2{1});
    EXPECT_EQ(Get("row").GetSize().x, 111);
    Get("b").GetNode().Destroy();
    // Destroy takes effect with the next frame, unlike the two changes above, which show at once.
    Step();
    EXPECT_EQ(EdgesOf("a")[0], 0);
}

TEST_F(LayoutTest, MovingTheNodeIsMovingTheRectangle) {
    Show(R"(<Panel id="parent" size="400"><Box id="it" anchor="right" size="100"/></Panel>
            <Panel id="other" anchor="top-left" size="200" scale="2"/>)");
    Node& node = Get("it").GetNode();
    // The goal of the move is computed from the node's position, which must come from a finished
    // layout.
    Get("it").RebuildNow();
    Tweens::MoveLocal(&node, node.GetLocalPosition() + Vec3{30, 5, 0}, 0.1f);
    RunFor(0.2);
    Get("parent").SetSize(Vec2{600});
    EXPECT_EQ(Get("it").GetAnchoredPosition(), Vec2(30, 5));
    // The wider parent puts its right edge at 840, so the box is centred at 790, and the offset
    // adds 30 and 5 to 790 and 960.
    EXPECT_EQ(Get("it").GetScreenPosition(), Vec2(820, 965));

    node.SetParent(canvas->Find("other"), Keep::WorldPose);
    // The new parent is scaled by 2, so the local values must change for the box to stay in place.
    EXPECT_EQ(Get("it").GetScreenPosition(), Vec2(820, 965));

    const Ref<Node> fresh = Instantiate(R"(<Box anchor="top" size="10"/>)", canvas->Find("parent"));
    // Set before the first layout of this rectangle, which must take the position over and not
    // overwrite it.
    fresh->SetPosition(node.GetPosition());
    Step();
    EXPECT_EQ(fresh->GetPosition(), node.GetPosition());
}

TEST_F(LayoutTest, AScreenCanBeMeasuredBeforeItIsShown) {
    Show(R"(<Screen active="false">
              <Column id="list" spacing="0"><Box height="100"/><Box id="b" height="50"/></Column>
            </Screen>)");
    EXPECT_EQ(Get("list").GetSize(), Vec2(1080, 150));
    Get("b").GetNode().SetActive(false);
    // Lays the list out at once, although its screen is still inactive.
    Get("list").RebuildNow();
    EXPECT_EQ(Get("list").GetSize().y, 100);
}

TEST_F(LayoutTest, ManyChangesInOneFrameAllReachTheScreen) {
    Show(R"(<Column id="outer" anchor="top" spacing="0">
              <Column id="inner" spacing="0"><Box id="a" size="10"/><Box id="b" size="10"/></Column>
              <Box id="hidden" size="10" active="false"/>
            </Column>)");
    EXPECT_EQ(Get("outer").GetSize().y, 20);
    Get("a").SetSize(Vec2{30});
    // Measured between two changes, the column must still hear of the second.
    EXPECT_EQ(Get("inner").MeasureHeight(30), 40);
    Get("b").SetSize(Vec2{40});
    canvas->Find("hidden")->SetActive(true);
    Step();
    // The heights add up, 30 + 40 + 10 = 80, and the width is that of the widest box.
    EXPECT_EQ(Get("outer").GetSize(), Vec2(40, 80));
    EXPECT_EQ(EdgesOf("hidden")[1], EdgesOf("b")[1] - 10);
}

TEST_F(LayoutTest, MeasuresOnlyWhatHasChanged) {
    // Returns a larger number each time it is asked, so any extra measuring shows in the counter.
    struct Probe : UiComponent, Measurable {
        int measured = 0;
        float MeasureWidth() override { return static_cast<float>(++measured); }
        float MeasureHeight(float) override { return static_cast<float>(++measured); }
    };
    Show(R"(<Column><Row><Panel id="probe"/></Row><Label id="clock" text="0:10"/></Column>)");
    const Ref<Probe> probe = canvas->Find("probe")->AddComponent<Probe>();
    Step();
    const int atFirst = probe->measured;
    Get<Label>("clock").SetText("0:09");
    Step(5);
    // Without this, a probe that was never measured would pass the comparison below.
    EXPECT_GT(atFirst, 0);
    EXPECT_EQ(probe->measured, atFirst);
}

} // namespace
} // namespace Testing
