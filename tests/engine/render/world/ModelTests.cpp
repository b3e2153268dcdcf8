/*
 * Loads models from JSON written in the tests and checks the resulting meshes, the error messages
 * and the bone nodes. Load stores each text under a numbered name and fetches it as an asset, so a
 * later model can refer to an earlier one, or to itself, by that name. The numbering starts again
 * with each test, because every test gets a fresh fixture.
 */
#include "engine/render/models/ModelRenderer.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Models : public Testing::EngineTest {
protected:
    const Model& Load(std::string json) {
        // The first model of a test is test1, the second test2. Tests write these names into their
        // JSON, so the order of their Load calls matters.
        const std::string name = fmt::format("test{}", ++_count);
        AddAssetFile("models/" + name + ".json", std::move(json));
        return Assets::Get<Model>(name);
    }

private:
    int _count = 0;
};

/// Negative if the triangles are wound inside out, and far off if the surface has holes.
float GetVolume(const ModelMesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // surface the parts outside the solid cancel out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Models, EverySolidIsClosedAndFacesOutwardsAlsoInAMirror) {
    constexpr float Pi = Math::Pi;
    // Volumes worked out by hand. The sphere has half axes 1, 2 and 1, giving 4/3 * Pi * 2. The
    // torus's thickness is a diameter: 2 * Pi² * 2 * 0.5² = Pi². The tube has round ends, so a
    // cylinder of 2 * Pi gains a ball of 4/3 * Pi. The star is 8 triangles of 0.5 * 1 * 0.5 *
    // sin(45°) each.
    const std::pair<const char*, float> solids[] = {
        {R"("shape": "Sphere", "size": "2 4 2")", 8 * Pi / 3},
        {R"("shape": "Box", "size": "1 2 3")", 6},
        {R"("shape": "Box", "size": 2, "round": 1)", 4 * Pi / 3},
        {R"("shape": "Cylinder", "size": "2 1 2", "inner": 0.5, "round": 0.02)", 0.75f * Pi},
        {R"("shape": "Cone", "size": "2 3 2", "faceted": true)", Pi},
        {R"("shape": "Torus", "radius": 2, "thickness": 1)", Pi * Pi},
        {R"("shape": "Tube", "path": ["0 1 0", "0 -1 0"], "radius": 1)", 10 * Pi / 3},
        {R"("shape": "Lathe", "points": ["0 0", "1 0", "1 2", "0 2"])", 2 * Pi},
        {R"("shape": "Extrude", "thickness": 1, "points": ["0 0", "0 2", "1 2", "1 1", "2 1", "2 0"])", 3},
        {R"("shape": "Star", "tips": 4, "radius": 1, "inner": 0.5, "thickness": 1)", std::sqrt(2.0f)},
    };
    for (const auto& [part, volume] : solids) {
        const Model& model =
            Load(fmt::format(R"({{"detail": 3, "parts": [{{{}, "at": "5 1 2", "mirror": true}}]}})", part));
        // The mirror adds a second copy, hence twice the volume. If its triangles kept the winding
        // that mirroring reverses, the two copies would cancel to about 0. The tolerance is 2% of
        // the total, which leaves room for curves made of flat faces.
        EXPECT_NEAR(GetVolume(model.GetMesh()), 2 * volume, volume * 0.04f) << part;
    }
}

TEST_F(Models, ACostumeRecoloursAndTrimsItsBase) {
    Load(R"({"palette": {"coat": "#f00", "cuffs": "coat"}, "parts": [
        {"shape": "Box", "color": "cuffs"}, {"name": "hat", "shape": "Box", "at": "0 5 0"}]})");
    const ModelMesh& mesh = Load(R"({"base": "test1", "without": ["hat"], "palette": {"coat": "#00f"}})").GetMesh();

    // The box alone reaches 0.5; the hat at a height of 5 would raise the bounds far above it.
    EXPECT_FLOAT_EQ(mesh.boundsMax.y, 0.5f);
    // The cuffs name the coat, and that name must be looked up after the costume has replaced the
    // colour, or they would stay red.
    EXPECT_EQ(mesh.vertices.front().color, glm::u8vec4(0, 0, 255, 255));
}

TEST_F(Models, FaultsAreFoundOnLoadingAndNameTheFile) {
    // The order counts: the first entry is loaded as test1 and the second as test2, which is how
    // each refers to itself.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"base": "test1"})", "built on itself"},
        {R"({"parts": [{"include": "test2"}]})", "includes itself"},
        {R"({"parts": [{"shape": "Box", "color": "mauve"}]})", "no colour \"mauve\""},
        {R"({"palette": {"a": "b", "b": "a"}, "parts": [{"shape": "Box", "color": "a"}]})", "no colour"},
        {R"({"parts": [{"shape": "Box", "bone": "tail"}]})", "no bone \"tail\""},
        {R"({"parts": [{"shape": "Box", "material": "jelly"}]})", "no material \"jelly\""},
        {R"({"parts": [{"shape": "Tube"}]})", "at least 2 points"},
        {R"({"base": "characters/body", "without": ["tail"]})", "no part \"tail\""},
    };
    for (const auto& [json, problem] : faults)
        EXPECT_THAT([&] { Load(json); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("models/test"), HasSubstr(problem))));
}

TEST_F(Models, BonesAreNodesThatCarryWhatHangsFromThemAcrossACostumeChange) {
    const Ref<Node> hero =
        Instantiate(R"(<Model model="gallery/hero"><Node name="handL"><Node name="cup"/></Node></Model>)");
    const Ref<ModelRenderer> renderer = hero->GetComponent<ModelRenderer>();
    const Ref<Node> cup = hero->Find("cup");
    const Vec3 atRest = cup->GetPosition();
    EXPECT_LT(atRest.x, -0.3f);

    // Turning the upper bone must move the cup, which hangs from the hand further down the arm.
    renderer->GetBone("armL").SetLocalRotation(Math::FromEuler({0, 0, -120}));
    EXPECT_GT(cup->GetPosition().y, atRest.y + 0.3f);

    renderer->SetModel(&Assets::Get<Model>("gallery/viking"));
    EXPECT_EQ(cup->GetParent(), &renderer->GetBone("handL"));
    // The new model starts in its rest pose, so the raised arm is down again and the cup is
    // exactly where it began.
    EXPECT_EQ(cup->GetPosition(), atRest);
}

} // namespace
