/*
 * Draws cubes and other simple models offscreen and checks pixels, draw counts and the GPU memory
 * held. The fixture provides a camera at z = -5 looking along +z and a blue sky, so the middle
 * pixel tells which object is in front. The models are unlit, which lets tints be compared
 * exactly. Tests about memory depend on how many frames are drawn, since unused textures and
 * meshes are given back after frames without use.
 */
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/models/MeshCache.h"
#include "engine/render/models/ModelRenderer.h"
#include "support/EngineTest.h"
#include "support/Offscreen.h"

#include <set>

namespace {

const Color Red{1, 0, 0};
const Color Blue{0, 0, 1};

class Rendering : public Testing::EngineTest {
protected:
    Rendering() {
        // The window comes first, so that a graphics context is there for whatever follows.
        Testing::GetOffscreenWindow();
        AddAssetFile("models/cube.json", R"({"material": "unlit", "parts": [{"shape": "Box"}]})");
        Instantiate(R"(<Node position="0 0 -5"><Camera layers="Default"/><Environment sky="#00f"/></Node>)");
    }

    Ref<ModelRenderer> AddCube(const std::string& attributes) {
        return Instantiate("<Model model='cube' " + attributes + "/>")->GetComponent<ModelRenderer>();
    }
    static Color GetMiddle() { return System<Renderer>().Capture({32, 32}).GetPixel({16, 16}); }
};

TEST_F(Rendering, ShowsTheNearestModelOnTheCamerasLayersWithItsOwnLook) {
    EXPECT_EQ(GetMiddle(), Blue);
    // Nearest of all, but on a layer this camera does not show, so it must not hide the red cube.
    AddCube("tint='#0f0' position='0 0 -2' layer='Preview'");
    const Ref<ModelRenderer> cube = AddCube("tint='#f00'");
    AddCube("tint='#ff0' position='0 0 2'");
    EXPECT_EQ(GetMiddle(), Red);

    cube->flash = Color::White;
    EXPECT_EQ(GetMiddle(), Color::White);
    // A clear flash gives the tint back its effect, which the half transparency below relies on.
    cube->flash = Color::Clear;
    cube->tint.a = 0.5f;
    // Half of the red cube, which has no green, over the yellow one, which has full green, makes
    // 0.5.
    EXPECT_NEAR(GetMiddle().g, 0.5f, 0.02f);
}

TEST_F(Rendering, HundredsOfCopiesTakeOneDrawAndThoseOutOfViewNone) {
    // Even cubes stand at z = 0 to 198 in view, odd ones at -11 or less behind the camera. The
    // tints differ, and that must not split the draw.
    for (int i = 0; i < 200; ++i)
        AddCube(fmt::format("tint='#{:03}' position='0 0 {}'", i, i % 2 == 0 ? i : -10 - i));
    // A first picture gets one-time work out of the way before counting.
    GetMiddle();
    const DrawCounters before = Gpu::GetCounters();
    GetMiddle();
    EXPECT_EQ(Gpu::GetCounters().draws - before.draws, 2); // with the sky
    // The 100 visible cubes have 12 triangles each; the tolerance leaves room for the sky's.
    EXPECT_NEAR(Gpu::GetCounters().triangles - before.triangles, 100 * 12, 10);
}

TEST_F(Rendering, ATextureIsDrawnBeforeTheOverlaysAndFollowsItsSize) {
    const Owned<RenderTexture> texture = Make<RenderTexture>(Vec2i(16));
    Instantiate("<Node><Camera layers='Preview'/></Node>")->GetComponent<Camera>()->targetTexture = texture;
    EXPECT_EQ(texture->GetTexture(), nullptr);

    std::vector<int> widthsSeen;
    // The overlay handler reads the texture during the frame, so a width of 16 in the very first
    // frame proves that the texture was drawn before the overlays.
    System<Renderer>().OnDrawOverlay.Subscribe(
        texture, [&](const OverlayPass&) { widthsSeen.push_back(texture->GetTexture()->GetSize().x); });
    EXPECT_EQ(GetMiddle(), Blue);
    // A new size takes effect with the next frame drawn, not at once.
    texture->size = Vec2i(48);
    GetMiddle();
    EXPECT_THAT(widthsSeen, testing::ElementsAre(16, 48));
}

TEST_F(Rendering, ATextureGivesBackItsMemoryAfterAFrameNeitherDrawnIntoNorShown) {
    const Owned<RenderTexture> texture = Make<RenderTexture>(Vec2i(16));
    const Ref<Camera> camera = Instantiate("<Node><Camera layers='Preview'/></Node>")->GetComponent<Camera>();
    camera->targetTexture = texture;
    bool isShown = false;
    System<Renderer>().OnDrawOverlay.Subscribe(texture, [&](const OverlayPass&) {
        if (isShown)
            texture->MarkShown();
    });
    GetMiddle();
    ASSERT_NE(texture->GetTexture(), nullptr);

    // Its camera stops, but a screen still shows the last picture: it stays, as it was drawn.
    camera->SetEnabled(false);
    isShown = true;
    GetMiddle();
    // The second frame puts the last drawing more than one frame back, so it is the mark from the
    // overlay that keeps the texture.
    GetMiddle();
    EXPECT_NE(texture->GetTexture(), nullptr);

    isShown = false;
    GetMiddle();
    EXPECT_EQ(texture->GetTexture(), nullptr) << "neither drawn into nor shown";
    camera->SetEnabled(true);
    GetMiddle();
    EXPECT_NE(texture->GetTexture(), nullptr) << "drawn again when its camera is back";
}

TEST_F(Rendering, AtEveryQualityTheWindowGetsThePictureInsideItsBars) {
    AddCube("tint='#f00'");
    for (const QualityLevel& level : Quality::GetLevels()) {
        System<Quality>().SetLevel(Quality::FindLevel(level.name).value());
        System<Quality>().antiAliasing = level.smoothsEdges;
        RenderTarget::BindWindow();
        // Black bars are laid down anew for each level, so nothing left over from the previous one
        // can pass the checks.
        Gpu::Clear(Color::Black);
        // The picture covers columns 8 to 23 of the 32. Pixel 8 is therefore the first inside it
        // and pixel 7 the last of the left bar.
        System<Renderer>().DrawFrame({{8, 0}, {16, 32}});

        const Screenshot window({32, 32}, Gpu::ReadPixels({{0, 0}, {32, 32}}));
        EXPECT_EQ(window.GetPixel({16, 16}), Red) << level.name;
        EXPECT_EQ(window.GetPixel({8, 31}), Blue) << level.name;
        EXPECT_EQ(window.GetPixel({7, 16}), Color::Black) << level.name;
    }
}

TEST_F(Rendering, AModelUndrawnForAWhileGivesBackItsMeshesAndBuildsThemAgainWhenShown) {
    AddAssetFile("models/ball.json", R"({"material": "unlit", "parts": [{"shape": "Sphere"}]})");
    AddCube("tint='#f00'");
    const Ref<Node> ball = Instantiate("<Model model='ball' tint='#0f0' position='0 0 -2'/>");
    const auto drawFrames = [](std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i)
            System<Renderer>().DrawFrame({{0, 0}, {16, 16}});
    };
    drawFrames(1);
    EXPECT_EQ(System<MeshCache>().GetHeldCount(), 2u);

    // Only the ball, which is out of sight, goes; the cube is drawn all along.
    ball->SetActive(false);
    // Twice the limit leaves no doubt that it has passed, while the cube's mesh is renewed by
    // being drawn in each of these frames.
    drawFrames(MeshCache::FramesKeptUndrawn * 2);
    EXPECT_EQ(System<MeshCache>().GetHeldCount(), 1u);
    EXPECT_EQ(GetMiddle(), Red);

    ball->SetActive(true);
    // The ball is nearer than the cube, so green shows that its mesh was rebuilt in the same
    // picture that needed it.
    EXPECT_EQ(GetMiddle(), Color(0, 1, 0));
    EXPECT_EQ(System<MeshCache>().GetHeldCount(), 2u);
}

TEST_F(Rendering, EveryPatternMarksASurfaceWithItsOwnMarksUnderEveryShading) {
    const Ref<ModelRenderer> wall = AddCube("scale='9 9 1'");
    // The model gets a plain pointer to this material, so it has to live through all the captures.
    const Owned<Material> material = Make<Material>();
    material->color = Color::Black;
    wall->material = material.Get();
    std::set<std::vector<bool>> marksSeen;
    for (const PatternKind kind : EnumValues<PatternKind>()) {
        // Takes the first three shadings in turn, so that the patterns are spread over them.
        material->shading = static_cast<Shading>(static_cast<int>(kind) % 3);
        material->pattern = {.kind = kind, .color = Red, .size = 0.1f, .width = 0.3f};
        const Screenshot picture = System<Renderer>().Capture({64, 64});
        std::vector<bool> marks(64 * 64);
        // On a black surface red comes from the marks; the threshold lies well below full red
        // because shading may darken them.
        for (int i = 0; i < 64 * 64; ++i)
            marks[i] = picture.GetPixel({i % 64, i / 64}).r > 0.35f;
        const auto marked = std::ranges::count(marks, true);
        // Of 4096 pixels, a pattern must mark more than 100 and fewer than 3500, so neither a
        // blank nor a fully covered wall passes.
        EXPECT_EQ(marked > 100 && marked < 3500, kind != PatternKind::None) << EnumName(kind) << " " << marked;
        // The set refuses a picture it already holds, which exposes two kinds that look the same.
        EXPECT_TRUE(marksSeen.insert(std::move(marks)).second) << EnumName(kind) << " drew another kind's marks";
    }
}

} // namespace
