#include "engine/render/Renderer.h"
#include "engine/render/models/ModelRenderer.h"
#include "support/EngineTest.h"
#include "support/Offscreen.h"

#include <cstdlib>

namespace {

class WorldGallery : public Testing::EngineTest {
protected:
    WorldGallery() { Testing::GetOffscreenWindow(); }
};

/// Also the way to look at a model while making it: see docs/art.md.
TEST_F(WorldGallery, PortraitShowsAModelFromThreeSides) {
    const char* wanted = std::getenv("RINGSHOT_MODEL");
    const Model& model = Assets::Get<Model>(wanted ? wanted : "gallery/hero");
    const ModelMesh& mesh = model.GetMesh();
    const Vec3 center = (mesh.boundsMin + mesh.boundsMax) / 2.0f;
    const float size = glm::distance(mesh.boundsMin, mesh.boundsMax);

    const Ref<Node> camera = Instantiate(R"(<Node rotation="12 0 0"><Camera fieldOfView="16"/></Node>)");
    camera->SetPosition(Axis::Up * center.y - camera->GetForward() * size * 3.6f);
    const Screenshot empty = System<Renderer>().Capture({1200, 500});
    for (const auto& [place, turn] : {std::pair(-1.0f, 165.0f), {0.0f, 235.0f}, {1.0f, 20.0f}}) {
        const Ref<Node> node = Node::Create("model");
        node->SetRotation(Math::AngleAxis(turn, Axis::Up));
        node->SetPosition(Axis::Right * (place * size * 0.8f) - node->GetRotation() * Vec3(center.x, 0, center.z));
        node->AddComponent<ModelRenderer>()->SetModel(&model);
    }

    const Screenshot portrait = System<Renderer>().Capture({1200, 500});
    Testing::KeepScreenshot(portrait, "portrait");
    if (wanted)
        fmt::print("{}: {} triangles\n", wanted, mesh.indices.size() / 3);
    else
        EXPECT_NE(portrait.GetPixel({600, 250}), empty.GetPixel({600, 250}));
}

} // namespace
