#pragma once

#include "engine/base/Math.h"
#include "engine/data/Describe.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Reader;
struct Model;

enum class PartShape { Group, Sphere, Box, Cylinder, Cone, Torus, Tube, Lathe, Extrude, Star, Disc, Plane, Shadow };
DESCRIBE_ENUM(PartShape, Group, Sphere, Box, Cylinder, Cone, Torus, Tube, Lathe, Extrude, Star, Disc, Plane, Shadow)

/// From names to "#rrggbb" or to other names.
using Palette = std::map<std::string, std::string>;

/// Copies in a row, each moved, turned and scaled once more than the last.
struct PartRepeat {
    int count = 1;
    Vec3 step;
    Vec3 turn;
    float scale = 1;

    DESCRIBE(PartRepeat, (), count, step, turn, scale)
};

/// Copies round the y axis, each with its +z outwards. A partial arc is centred on +z.
struct PartRing {
    int count = 1;
    float radius = 0;
    float arc = 360;

    DESCRIBE(PartRing, (), count, radius, arc)
};

/// The most by which each copy strays, either way; always the same from run to run.
struct PartJitter {
    Vec3 at;
    Vec3 turn;
    float scale = 0;

    DESCRIBE(PartJitter, (), at, turn, scale)
};

/// One shape of a model, or a group of them. docs/art.md says which fields each shape reads.
struct ModelPart {
    /// For a model that builds on this one and wants to leave the part out.
    std::string name;

    PartShape shape = PartShape::Group;
    Vec3 size{1};
    float round = 0;
    float radius = 0.5f;
    std::optional<float> endRadius;
    float thickness = 0.1f;
    float taper = 1;
    float inner = 0;
    float arc = 360;
    Vec2 slice{-90, 90};
    int tips = 5;
    std::vector<Vec2> points;
    std::vector<Vec3> path;
    std::optional<int> sides;
    bool faceted = false;

    std::vector<ModelPart> parts;
    const Model* include = nullptr;
    Palette palette;

    Vec3 at;
    Vec3 turn;
    Vec3 scale{1};
    bool mirror = false;
    PartRepeat repeat;
    PartRing ring;
    std::vector<Vec3> places;
    PartJitter jitter;

    // What a part leaves open here, it takes from its group.
    std::optional<std::string> bone;
    std::optional<std::string> material;
    /// Several, separated by spaces, are dealt to the copies in turn.
    std::optional<std::string> color;
    /// The colour at the bottom, when it differs from the top.
    std::optional<std::string> fade;
    std::optional<float> glow;
    std::optional<float> gloss;
    std::optional<bool> outline;
    std::optional<float> detail;

    void OnRead(const Reader& reader) const;

    DESCRIBE(ModelPart, (), name, shape, size, round, radius, endRadius, thickness, taper, inner, arc, slice, tips,
             points, path, sides, faceted, parts, include, palette, at, turn, scale, mirror, repeat, ring, places,
             jitter, bone, material, color, fade, glow, gloss, outline, detail)
};

/// A joint, placed in the model's space as it stands at rest.
struct ModelBone {
    std::string name;
    std::string parent;
    Vec3 at;
    Vec3 turn;
    /// Adds its twin on the other side: "armR" gives "armL".
    bool mirror = false;

    DESCRIBE(ModelBone, (), name, parent, at, turn, mirror)
};

} // namespace Engine
