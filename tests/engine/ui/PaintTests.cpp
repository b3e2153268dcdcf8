/*
 * Checks what the UI finally puts on screen: pixels from an offscreen capture, rectangles moved by
 * an animation clip, the events of a particle flow, and a label that follows a node in the world.
 * Each test shows its own template, lets some frames pass and then compares. Only the first one
 * reads real pixels; the others ask the components.
 */
#include "UiTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/effects/UiFlow.h"
#include "engine/ui/effects/WorldFollower.h"
#include "support/Offscreen.h"

namespace Testing {
namespace {

using PaintTest = UiTest;

TEST_F(PaintTest, DrawsInOrderWithGroupsMasksAndABackdrop) {
    GetOffscreenWindow();
    // A tenth of the canvas in each direction, so ten units make one pixel and a height of 400
    // covers 40 pixels.
    System<Display>().SetSize({108, 192});
    Instantiate("<Node><Camera/></Node>");
    Instantiate(R"(<Canvas drawLayer="backdrop"><Box color="#00f"/></Canvas>)");
    Show(R"(<Group anchor="top" height="400" alpha="0.5"><Group alpha="0.5"><Box color="#f00"/></Group></Group>
            <Panel size="200"><ClipMask/><Box size="600" color="#0f0"/></Panel>
            <Panel anchor="bottom" height="400">
              <Canvas sortOrder="1" width="200"><Box color="#fff"/></Canvas>
              <Box color="#f00"/>
            </Panel>)");
    const Screenshot picture = System<Renderer>().Capture({108, 192});
    // Pixels count from the lower left. The nested groups multiply to 0.5 * 0.5 = 0.25 of red over
    // the blue backdrop. Pixel 74 lies inside the green box of 600 but outside its clipping panel
    // of 200, so the backdrop shows. The white canvas comes first in the text, yet its sortOrder
    // puts it above the red box.
    const std::pair<Vec2i, Color> expected[] = {{{54, 180}, {0.25f, 0, 0.75f}},
                                                {{54, 96}, {0, 1, 0}},
                                                {{74, 96}, {0, 0, 1}},
                                                {{54, 20}, {1, 1, 1}},
                                                {{10, 20}, {1, 0, 0}}};
    for (const auto& [pixel, color] : expected) {
        // Compares the colour channels only; alpha is left out of the distance.
        const Color error = picture.GetPixel(pixel) - color;
        EXPECT_LT(glm::length(Vec3(error.r, error.g, error.b)), 0.02) << pixel.x << ", " << pixel.y;
    }
}

TEST_F(PaintTest, AClipMovesARectangleFromWhereverItsLayoutPutsIt) {
    // The track named "." animates the node that holds the Animator.
    AddAssetFile("animations/clips/Rise.json", R"({"tracks": {".": {"position": "0 40 0", "alpha": "0.5"}}})");
    Show(R"(<Column anchor="bottom" spacing="0">
              <Group id="it" height="100"><Animator clip="Rise"/></Group>
              <Box id="below" height="100"/>
            </Column>)");
    Step(2);
    // Pushes the group up while the clip holds it, to show that the clip's 40 is added to the
    // current layout: 300 + 40 = 340.
    Get("below").SetHeight(Length::Fixed(300));
    Step(2);
    EXPECT_EQ(EdgesOf("it")[1], 340);
    EXPECT_EQ(Get<CanvasGroup>("it").alpha, 0.5f);
}

TEST_F(PaintTest, AFlowReportsEachArrivalEvenIfItsTargetGoes) {
    Show(R"(<Box id="bar" anchor="top" size="50"/><UiFlow id="flow" target="bar" count="3" sprite="ui/plus"/>)");
    UiFlow& flow = Get<UiFlow>("flow");
    std::string heard;
    flow.OnFirstParticleFinish.Subscribe(canvas, [&] { heard += "first "; });
    flow.OnParticleFinish.Subscribe(canvas, [&] { heard += "one "; });
    flow.OnLastParticleFinish.Subscribe(canvas, [&] { heard += "last "; });
    flow.OnStop.Subscribe(canvas, [&] { heard += "stop"; });
    flow.Play();
    RunFor(0.8);
    EXPECT_EQ(heard, "");
    // Removes the target while all three particles are still on their way.
    Get("bar").GetNode().Destroy();
    RunFor(1);
    // The first and last events surround the single ones, and stop comes after all of them, so a
    // listener that counts arrivals still gets its three.
    EXPECT_EQ(heard, "first one one one last stop");
}

TEST_F(PaintTest, AFollowerStaysOverItsTargetAndHidesBehindTheCamera) {
    const Ref<Camera> camera = Instantiate("<Node><Camera/></Node>")->GetComponent<Camera>();
    const Ref<Node> target = Instantiate(R"(<Node position="1 0 10"/>)");
    Show(R"(<Label id="name" anchor="top" text="Rival"><WorldFollower offset="0 2 0"/></Label>)");
    Get<WorldFollower>("name").target = target;
    Step();
    // The label goes to the screen point of the target plus the offset, (1, 2, 10), whatever its
    // own anchor says.
    EXPECT_LT(glm::distance(Get("name").GetScreenPosition(), Vec2{camera->WorldToScreenPoint({1, 2, 10})}), 0.1);
    EXPECT_TRUE(UiQuery::IsShown(Get("name").GetNode()));

    // Behind the camera a point can still be projected onto the screen, so the label has to be
    // hidden.
    target->SetPosition({1, 0, -10});
    Step();
    EXPECT_FALSE(UiQuery::IsShown(Get("name").GetNode()));
}

} // namespace
} // namespace Testing
