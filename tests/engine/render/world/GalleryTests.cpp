/*
 * Renders a staged scene and single models offscreen, then judges the pictures by cost, by
 * equality and by content. The fixture opens the offscreen window before anything is drawn, and
 * Stage plays a short shot so that the captures show it in motion. Captures advance no frames
 * themselves, which lets two of them be compared directly.
 */
#include "engine/render/Renderer.h"
#include "engine/render/models/ModelRenderer.h"
#include "support/EngineTest.h"
#include "support/Offscreen.h"

#include <cstdlib>

namespace {

class WorldGallery : public Testing::EngineTest {
protected:
    WorldGallery() { Testing::GetOffscreenWindow(); }

    /// The gallery a moment after the ball has been hit.
    Ref<Node> Stage() {
        const Ref<Node> scene = Assets::Get<Template>("scenes/WorldGallery").Instantiate();
        scene->Find("hero")->Find("armR")->SetLocalRotation(Math::FromEuler({-35, 0, 50}));
        constexpr int Frames = 20;
        // The ball travels frame by frame instead of being placed at its end, so whatever depends
        // on motion has a history. At t = 1 it stands at about (0.2, 1.36, 1.2).
        for (int frame = 0; frame <= Frames; ++frame) {
            const float t = static_cast<float>(frame) / Frames;
            scene->Find("ball")->SetPosition({-2.4f + 2.6f * t * t, 0.9f + std::sin(t * 2) * 0.5f, -1.8f + 3 * t});
            // Active from frame 13 on, which leaves the hit 8 frames to develop before the
            // capture.
            scene->Find("hit")->SetActive(frame > 12);
            Step();
        }
        return scene;
    }
};

TEST_F(WorldGallery, StaysWithinTheBudgetOfAFrameInEveryShapeOfScreen) {
    Stage();
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(768, 1024), Vec2i(1080, 1920)}) {
        // The counters keep running, so the cost of a capture is the difference around it.
        const DrawCounters before = Gpu::GetCounters();
        Testing::KeepScreenshot(System<Renderer>().Capture(size), fmt::format("world_{}x{}", size.x, size.y));
        EXPECT_LE(Gpu::GetCounters().draws - before.draws, 30);
        EXPECT_LE(Gpu::GetCounters().triangles - before.triangles, size.y <= 1024 ? 30000 : 100000);
    }
}

TEST_F(WorldGallery, LooksTheSameAfterItsGraphicsContextIsReplaced) {
    Stage();
    const Vec2i size(90, 160);
    const Screenshot before = System<Renderer>().Capture(size);
    Gpu::OnContextDestroyed();
    // Everything held on the GPU has to be built again from here on.
    Gpu::OnContextCreated();
    const Screenshot after = System<Renderer>().Capture(size);

    int changed = 0;
    for (int i = 0; i < size.x * size.y; ++i)
        changed += before.GetPixel({i % size.x, i / size.x}) != after.GetPixel({i % size.x, i / size.x});
    EXPECT_EQ(changed, 0);
}

/// Also the way to look at a model while making it: see docs/art.md.
TEST_F(WorldGallery, PortraitShowsAModelFromThreeSides) {
    const char* wanted = std::getenv("RINGSHOT_MODEL");
    const Model& model = Assets::Get<Model>(wanted ? wanted : "gallery/hero");
    const ModelMesh& mesh = model.GetMesh();
    // Drawing hands the triangles to the GPU.
    const std::size_t triangles = mesh.indices.size() / 3;
    const Vec3 center = (mesh.boundsMin + mesh.boundsMax) / 2.0f;
    // The diagonal of the bounds scales the camera distance and the spacing, so models of any size
    // fill the picture alike.
    const float size = glm::distance(mesh.boundsMin, mesh.boundsMax);

    const Ref<Node> camera = Instantiate(R"(<Node rotation="12 0 0"><Camera fieldOfView="16"/></Node>)");
    // The camera aims at the model's middle height. Seen from 3.6 diagonals away, an angle of 16
    // degrees spans about 2 * 3.6 * tan(8°) = 1.01 diagonals.
    camera->SetPosition(Axis::Up * center.y - camera->GetForward() * size * 3.6f);
    // Taken before the models are added, as the background to compare the middle pixel with.
    const Screenshot empty = System<Renderer>().Capture({1200, 500});
    // The first element names the pair type, which the braced ones after it take on.
    for (const auto& [place, turn] : {std::pair(-1.0f, 165.0f), {0.0f, 235.0f}, {1.0f, 20.0f}}) {
        const Ref<Node> node = Node::Create("model");
        node->SetRotation(Math::AngleAxis(turn, Axis::Up));
        // Taking off the turned centre makes each model revolve about its own middle instead of
        // its origin. Height is left out because the camera already allows for it.
        node->SetPosition(Axis::Right * (place * size * 0.8f) - node->GetRotation() * Vec3(center.x, 0, center.z));
        node->AddComponent<ModelRenderer>()->SetModel(&model);
    }

    const Screenshot portrait = System<Renderer>().Capture({1200, 500});
    Testing::KeepScreenshot(portrait, "portrait");
    if (wanted)
        fmt::print("{}: {} triangles\n", wanted, triangles);
    else
        EXPECT_NE(portrait.GetPixel({600, 250}), empty.GetPixel({600, 250}));
}

} // namespace
