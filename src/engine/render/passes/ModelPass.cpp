/*
 * Sorts the sections of the models in view into stages and draws neighbours that share section and
 * material as instances. A frame runs `Clear`, `Add`, `Sort` and then `Draw` for each stage. Items
 * hold pointers to meshes, sections and materials, and find their bone matrices by an index into
 * one shared list. Meshes go to the GPU when they are first drawn.
 */
#include "engine/render/passes/ModelPass.h"

#include <tuple>

namespace Engine {
namespace {

// See-through sections of a mesh lower than this are drawn with the ground stage.
constexpr float FlatHeight = 0.05f;

// Transposing turns glm's columns into rows. The last row is dropped, as it is (0, 0, 0, 1) for
// any placement without perspective.
std::array<Vec4, 3> GetRows(const Mat4& placement) {
    const Mat4 rows = glm::transpose(placement);
    return {rows[0], rows[1], rows[2]};
}

/// The sum of two lights, each of which is its colour times its alpha.
Color AddLights(Color a, Color b) {
    return (a * a.a + b * b.a).WithAlpha(1);
}

} // namespace

void ModelPass::Clear() {
    _items.clear();
    _boneRows.clear();
}

void ModelPass::Add(const ModelMesh& mesh, std::span<const Mat4> placements, const ModelLook& look, float distance) {
    // An index and not a pointer, because the list may move in memory as it grows.
    const std::size_t firstBoneRow = _boneRows.size();
    if (mesh.HasSkeleton()) {
        for (const Mat4& placement : placements)
            std::ranges::copy(GetRows(placement), std::back_inserter(_boneRows));
    }

    const Vec3 size = mesh.boundsMax - mesh.boundsMin;
    for (const ModelMesh::Section& section : mesh.sections) {
        // The look's material does not replace that of a painted shadow, which also gets no
        // emission or flash below.
        const MaterialSettings& material = look.material && !section.isShadow ? *look.material : section.material;
        // Starts out as blended, with the negated distance as order: 30 away gives -30 and is
        // drawn before 10 away. The other two stages replace this with the mesh's size, opaque
        // from small to large and ground from large to small. An opaque material under a tint with
        // alpha below 1 stays see-through.
        Item item{
            Stage::Blended, -distance, &section, &material, &mesh, firstBoneRow, {GetRows(placements[0]), look.tint}};
        item.instance.emission = section.isShadow ? Color::Clear : AddLights(look.emission, material.emission);
        item.instance.flash = section.isShadow ? Color::Clear : look.flash;

        // Small things tend to stand in front of large ones, whose hidden pixels then cost nothing.
        if (material.transparency == Transparency::Opaque && look.tint.a >= 1)
            std::tie(item.stage, item.order) = std::pair(Stage::Opaque, glm::length(size));
        else if (section.isShadow || size.y < FlatHeight)
            std::tie(item.stage, item.order) = std::pair(Stage::Ground, -glm::length(size));
        _items.push_back(item);
    }
}

void ModelPass::Sort() {
    // The stage has to lead for `Draw` to find its range. Section and material come last, to put
    // copies of equal order side by side, where they can share a batch. Opaque and ground copies
    // of one mesh have equal order, blended ones only at equal distance.
    std::ranges::sort(_items, {},
                      [](const Item& item) { return std::tie(item.stage, item.order, item.section, item.material); });
}

void ModelPass::Draw(Stage stage, const View& view, const Lighting& lighting, float time) {
    const auto items = std::ranges::equal_range(_items, stage, {}, &Item::stage);
    for (auto first = items.begin(); first != items.end();) {
        // A mesh with bones is a batch of its own, since `uBones` holds the pose of a single
        // model.
        const auto end = std::find_if(first + 1, items.end(), [&](const Item& item) {
            return item.mesh->HasSkeleton() || item.section != first->section || item.material != first->material;
        });
        DrawBatch({first, end}, view, lighting, time);
        first = end;
    }
}

void ModelPass::DrawBatch(std::span<const Item> batch, const View& view, const Lighting& lighting, float time) {
    const Item& item = batch.front();
    const MaterialSettings& material = *item.material;
    const bool hasBones = item.mesh->HasSkeleton();

    _instances.clear();
    std::ranges::transform(batch, std::back_inserter(_instances), &Item::instance);
    GeometryBuffer& geometry = Upload(*item.mesh);
    geometry.SetInstances(_instances);

    const auto draw = [&](ModelShaders::Variant variant, const DrawState& state, std::size_t indexCount) {
        ShaderProgram& program = _shaders.Use(variant, material, view, lighting, time);
        // Three rows for each bone, so a mesh with 20 bones reads 60 rows.
        if (hasBones)
            program.Set("uBones", std::span(_boneRows).subspan(item.firstBoneRow, item.mesh->bones.size() * 3));
        Gpu::SetState(state);
        geometry.Draw(item.section->firstIndex, indexCount, batch.size());
    };

    const bool isBlended = item.stage != Stage::Opaque;
    const ModelShaders::Variant surface{hasBones, false, isBlended, material.shading,
                                        material.pattern.kind != PatternKind::None};
    const CullMode cull = material.twoSided ? CullMode::Off : CullMode::Back;
    if (!isBlended) {
        draw(surface, {BlendMode::Opaque, DepthMode::TestAndWrite, cull}, item.section->indexCount);
        // Culling the front faces leaves only the far side of the shape, which the surface just
        // drawn hides except around its rim. The outlined triangles are the first ones of the
        // section.
        if (material.outline > 0)
            draw({hasBones, true}, {BlendMode::Opaque, DepthMode::TestAndWrite, CullMode::Front},
                 item.section->outlinedCount);
        return;
    }

    // These write depth first, so the blended draw after it skips faces that lie behind nearer
    // ones of the same model. Opaque materials get here when their tint fades them.
    const bool hidesInsides =
        material.transparency == Transparency::Ghost || material.transparency == Transparency::Opaque;
    if (hidesInsides && item.stage == Stage::Blended)
        draw(surface, {BlendMode::Opaque, DepthMode::TestAndWrite, cull, false}, item.section->indexCount);
    draw(surface, {BlendMode::Premultiplied, DepthMode::Test, cull}, item.section->indexCount);
}

GeometryBuffer& ModelPass::Upload(const ModelMesh& mesh) {
    using Vertex = ModelMesh::Vertex;
    if (!mesh.uploaded) {
        const VertexLayout vertex{sizeof(Vertex),
                                  {{0, 3, AttributeType::Float, offsetof(Vertex, position)},
                                   {1, 3, AttributeType::Float, offsetof(Vertex, normal)},
                                   {2, 4, AttributeType::UnitByte, offsetof(Vertex, color)},
                                   {3, 4, AttributeType::UnitByte, offsetof(Vertex, traits)},
                                   {4, 4, AttributeType::UnitByte, offsetof(Vertex, swell)}}};
        VertexLayout instance{sizeof(Instance)};
        // Passes the instance as a run of four-float attributes, numbered on from the five of the
        // vertex: three rows and three colours take locations 5 to 10. A new field in `Instance`
        // must therefore fill whole `Vec4`s.
        for (std::size_t offset = 0; offset < sizeof(Instance); offset += sizeof(Vec4)) {
            const auto location = static_cast<int>(vertex.attributes.size() + instance.attributes.size());
            instance.attributes.push_back({location, 4, AttributeType::Float, offset});
        }
        mesh.uploaded.emplace(BufferUsage::Static, vertex, instance);
    }
    // The mesh gives up its own vertices and indices once they are uploaded, so nothing may count
    // on reading them after the first draw.
    if (!mesh.uploaded->IsLive()) {
        mesh.uploaded->SetVertices(mesh.vertices);
        mesh.uploaded->SetIndices(mesh.indices);
        // Assigning an empty list would keep the capacity.
        mesh.vertices = std::vector<ModelMesh::Vertex>();
        mesh.indices = std::vector<std::uint32_t>();
    }
    return *mesh.uploaded;
}

} // namespace Engine
