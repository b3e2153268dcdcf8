/*
 * Flattens a model's tree of parts into one list of vertices, with the indices grouped by
 * material. `PartWalker` descends through copies, groups, includes and bases, and hands each shape
 * a `Scope` in which everything inherited is already settled. `MeshBuilder` turns each visit into
 * vertices and triangles, then joins the triangles into sections. `CheckParts` makes the same walk
 * but only looks names up, so it reports a bad name without making any geometry. Both need the
 * model's skeleton to be built beforehand.
 */
#include "engine/render/models/MeshBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/PartCopies.h"
#include "engine/render/models/PartShapes.h"
#include "engine/render/models/Skeleton.h"

#include <limits>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

// Nested groups count towards this as well as includes, since `Enter` adds one for each level; the
// 33rd throws. Without it, a model that includes itself would recurse without end.
constexpr int DeepestNesting = 32;
constexpr std::string_view ShadowMaterial = "(shadow)";
constexpr std::string_view ShadowColor = "#1c145044";

/// What a group hands down to its parts.
struct Scope {
    Mat4 placement{1};
    bool isMirrored = false;
    int depth = 0;
    Palette palette;
    // These point into the models being walked, which have to outlive the walk.
    std::map<std::string, const MaterialSettings*> localMaterials;
    // Kept as written, even under a mirror; `GetBoneName` swaps in the twin only when the name is
    // used.
    std::string bone;
    std::string material;
    std::string color = "#fff";
    std::string fade;
    float glow = 0;
    float gloss = 0;
    bool outline = true;
    float detail = 1;

    std::string GetBoneName() const { return isMirrored ? Skeleton::GetTwinName(bone) : bone; }
    const std::string& GetBottomColor() const { return fade.empty() ? color : fade; }
};

// The indices of one material, in two lists so that `AddSection` can write the outlined ones
// first.
struct Triangles {
    std::string materialName;
    MaterialSettings material;
    std::vector<std::uint32_t> outlined;
    std::vector<std::uint32_t> plain;
};

// The added half rounds to nearest, as the conversion cuts off the fraction: 0.5 gives 128, and 1
// gives 255.
glm::u8vec4 ToBytes(Vec4 values) {
    return glm::clamp(values, 0.0f, 1.0f) * 255.0f + 0.5f;
}

Vec4 ResolveColor(const Palette& palette, std::string name) {
    // A chain without a loop passes through each entry once at most, and one more turn parses the
    // colour at its end. Running out of turns therefore means that names refer to each other in a
    // circle.
    for (std::size_t hops = 0; hops <= palette.size(); ++hops) {
        if (const auto color = Color::FromHex(name))
            return {color->r, color->g, color->b, color->a};
        const auto entry = palette.find(name);
        if (entry == palette.end())
            break;
        name = entry->second;
    }
    throw std::invalid_argument(fmt::format("there is no colour \"{}\"", name));
}

// Picks a word by turns: of "red blue", number 3 gets "blue". Text without any words is returned
// as it is.
std::string Deal(const std::string& choices, std::size_t number) {
    std::istringstream stream(choices);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    return words.empty() ? choices : words[number % words.size()];
}

// Takes the scope by value, so what one part changes never reaches its siblings.
Scope Enter(Scope scope, const ModelPart& part, const PartCopy& copy) {
    scope.placement *= copy.placement;
    // A mirrored copy inside a mirrored group is back on the original side.
    scope.isMirrored ^= copy.isMirrored;
    if (++scope.depth > DeepestNesting)
        throw std::invalid_argument("a model includes itself");

    if (part.color) {
        scope.color = Deal(*part.color, copy.number);
        // The inherited fade belonged to the colour just replaced. This has to precede the part's
        // own fade, which would otherwise be lost.
        scope.fade.clear();
    }
    if (part.fade)
        scope.fade = Deal(*part.fade, copy.number);
    // What the including model says of a colour holds over what the included one does.
    const Palette outer = scope.palette;
    // Choices are looked up in the palette as it was before this loop, so two names can be
    // swapped: with a = "#f00" and b = "#00f", mapping a to b and b to a gives a = "#00f" and b =
    // "#f00".
    for (const auto& [name, choices] : part.palette) {
        const std::string choice = Deal(choices, copy.number);
        scope.palette[name] = outer.contains(choice) ? outer.at(choice) : choice;
    }
    scope.bone = part.bone.value_or(scope.bone);
    scope.material = part.material.value_or(scope.material);
    scope.glow = part.glow.value_or(scope.glow);
    scope.gloss = part.gloss.value_or(scope.gloss);
    scope.outline = part.outline.value_or(scope.outline);
    // Detail multiplies down the tree, whereas the settings above replace what was inherited.
    scope.detail *= part.detail.value_or(1);

    // Comes last so that it overrides the part's own material and fade. A colour counts only if
    // the part itself sets it; one from the group is ignored.
    if (part.shape == PartShape::Shadow) {
        scope.material = ShadowMaterial;
        scope.color = part.color ? scope.color : std::string(ShadowColor);
        scope.fade.clear();
    }
    return scope;
}

bool HasPartNamed(std::span<const ModelPart> parts, const std::string& name) {
    return std::ranges::any_of(parts, [&](auto& part) { return part.name == name || HasPartNamed(part.parts, name); });
}

// Searches the whole chain of bases, nested groups included, but not the models that parts
// include.
bool HasPartNamed(const Model* model, const std::string& name) {
    return model && (HasPartNamed(model->parts, name) || HasPartNamed(model->base, name));
}

// A model's own material wins over a shared one of the same name, and no name at all gives the
// default settings.
MaterialSettings ResolveMaterial(const Scope& scope) {
    if (const auto local = scope.localMaterials.find(scope.material); local != scope.localMaterials.end())
        return *local->second;
    if (scope.material == ShadowMaterial)
        return {.shading = Shading::Unlit, .transparency = Transparency::Blended};
    if (scope.material.empty())
        return {};
    if (const Material* shared = Assets::Find<Material>(scope.material))
        return *shared;
    throw std::invalid_argument(fmt::format("there is no material \"{}\"", scope.material));
}

/// Visits every copy of every shape in a model, its bases and all that they include.
class PartWalker {
public:
    using Visit = std::function<void(const ModelPart&, const Scope&)>;

    static void Walk(const Model& model, Visit visit) {
        // Only the outermost model's `material` is the default. An included model's parts start
        // from the material of the part that includes it.
        PartWalker(std::move(visit))
            .WalkModel(model, {.material = model.GetInherited(&Model::material, std::string())});
    }

private:
    explicit PartWalker(Visit visit) : _visit(std::move(visit)) {}

    void WalkModel(const Model& model, Scope scope) {
        scope.detail *= model.GetInherited(&Model::detail, 1.0f);
        // Neither `insert` nor `emplace` replaces an entry that exists, so the including scope
        // wins over the model, and the model over its bases. All layers are merged before any part
        // is walked, so that the parts of a base see the colours of the model built on it.
        for (const Model* layer = &model; layer; layer = layer->base) {
            scope.palette.insert(layer->palette.begin(), layer->palette.end());
            for (const auto& [name, material] : layer->materials)
                scope.localMaterials.emplace(name, &material);
        }
        std::vector<std::string> without;
        for (const Model* layer = &model; layer; layer = layer->base) {
            WalkParts(layer->parts, scope, without);
            // Added after the layer's own parts are walked, so a list leaves out parts of the
            // bases below, never of its own layer.
            std::ranges::copy(layer->without, std::back_inserter(without));
        }
    }

    void WalkParts(std::span<const ModelPart> parts, const Scope& outer, std::span<const std::string> without) {
        for (const ModelPart& part : parts) {
            if (std::ranges::count(without, part.name) > 0)
                continue;
            for (const PartCopy& copy : GetPartCopies(part, ++_partsSeen)) {
                const Scope scope = Enter(outer, part, copy);
                // A part may have a shape, an include and child parts at once; all three share its
                // scope.
                if (part.shape != PartShape::Group)
                    _visit(part, scope);
                if (part.include)
                    WalkModel(*part.include, scope);
                WalkParts(part.parts, scope, without);
            }
        }
    }

    Visit _visit;
    std::uint32_t _partsSeen = 0;
};

class MeshBuilder {
public:
    explicit MeshBuilder(float refinement) : _refinement(refinement) {}

    ModelMesh Build(const Model& model) {
        // A copy, because `AddVertices` records each bone's reach in it.
        _mesh.bones = model.GetSkeleton();
        // The box starts inside out, so the first point sets both corners.
        _mesh.boundsMin = Vec3(std::numeric_limits<float>::max());
        _mesh.boundsMax = -_mesh.boundsMin;
        PartWalker::Walk(model, [this](const ModelPart& part, const Scope& scope) { AddShape(part, scope); });
        for (const Triangles& triangles : _triangles)
            AddSection(triangles);
        if (_mesh.vertices.empty())
            _mesh.boundsMin = _mesh.boundsMax = {};
        // A mesh is kept for the run, and its lists grew by doubling.
        _mesh.vertices.shrink_to_fit();
        _mesh.indices.shrink_to_fit();
        return std::move(_mesh);
    }

private:
    void AddShape(const ModelPart& part, const Scope& scope) {
        Surface surface = MakePartSurface(part, scope.detail, _refinement);
        surface.Transform(scope.placement);
        if (part.faceted)
            surface.Facet();
        if (surface.indices.empty())
            return;

        Triangles& triangles = GetTriangles(scope);
        // The vertices go in afterwards, so the current count is the offset of this shape: with
        // 100 vertices in the mesh, index 2 becomes 102.
        for (const std::uint32_t index : surface.indices)
            (scope.outline ? triangles.outlined : triangles.plain).push_back(_mesh.vertices.size() + index);
        AddVertices(surface, scope);
    }

    void AddVertices(const Surface& surface, const Scope& scope) {
        const std::size_t boneIndex = Skeleton::Find(_mesh.bones, scope.GetBoneName());
        ModelMesh::Bone& bone = _mesh.bones[boneIndex];
        const Quat toBone = glm::inverse(bone.rotation);
        glm::u8vec4 traits = ToBytes({0, scope.glow, scope.gloss, 0});
        // The bone is a raw index rather than a fraction, so it bypasses the scaling in `ToBytes`.
        traits.x = static_cast<std::uint8_t>(boneIndex);

        const Vec4 top = ResolveColor(scope.palette, scope.color);
        const Vec4 bottom = ResolveColor(scope.palette, scope.GetBottomColor());
        // Measured after placement, so the fade runs down the model's y axis however the part is
        // turned. Between heights 1 and 3, a point at 2.5 is a quarter of the way to the bottom
        // colour.
        const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, [](auto& p) { return p.position.y; });
        const std::vector<Vec3> swell = surface.GetSwellDirections();

        for (std::size_t i = 0; i < surface.points.size(); ++i) {
            const Surface::Point& point = surface.points[i];
            Vec4 color =
                glm::mix(top, bottom, Math::InverseLerp(highest.position.y, lowest.position.y, point.position.y));
            color.a *= point.opacity;
            _mesh.vertices.push_back({toBone * (point.position - bone.position), toBone * point.normal, ToBytes(color),
                                      traits, ToBytes(Vec4(toBone * swell[i] * 0.5f + 0.5f, 0))});
            bone.reach = std::max(bone.reach, glm::distance(point.position, bone.position));
            _mesh.boundsMin = glm::min(_mesh.boundsMin, point.position);
            _mesh.boundsMax = glm::max(_mesh.boundsMax, point.position);
        }
    }

    // The reference holds only until the next call, which may move the list as it grows.
    Triangles& GetTriangles(const Scope& scope) {
        const auto found = std::ranges::find(_triangles, scope.material, &Triangles::materialName);
        return found != _triangles.end() ? *found : _triangles.emplace_back(scope.material, ResolveMaterial(scope));
    }

    // With 30 indices already there, 6 outlined and 12 plain ones give a first index of 30, an
    // outlined count of 6 and a total of 18. The start is read before the copying moves the end.
    void AddSection(const Triangles& triangles) {
        _mesh.sections.push_back({triangles.material, triangles.materialName == ShadowMaterial,
                                  static_cast<std::uint32_t>(_mesh.indices.size()),
                                  static_cast<std::uint32_t>(triangles.outlined.size()),
                                  static_cast<std::uint32_t>(triangles.outlined.size() + triangles.plain.size())});
        std::ranges::copy(triangles.outlined, std::back_inserter(_mesh.indices));
        std::ranges::copy(triangles.plain, std::back_inserter(_mesh.indices));
    }

    float _refinement;
    ModelMesh _mesh;
    std::vector<Triangles> _triangles;
};

} // namespace

void CheckParts(const Model& model) {
    for (const std::string& name : model.without) {
        if (!HasPartNamed(model.base, name))
            throw std::invalid_argument(fmt::format("there is no part \"{}\" to leave out", name));
    }
    // The results are dropped; the lookups are made for what they throw.
    PartWalker::Walk(model, [&](const ModelPart&, const Scope& scope) {
        Skeleton::Find(model.GetSkeleton(), scope.GetBoneName());
        ResolveColor(scope.palette, scope.color);
        ResolveColor(scope.palette, scope.GetBottomColor());
        ResolveMaterial(scope);
    });
}

ModelMesh BuildMesh(const Model& model, float refinement) {
    return MeshBuilder(refinement).Build(model);
}

} // namespace Engine
