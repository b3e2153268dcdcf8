#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GeometryBuffer.h"
#include "engine/render/models/Material.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A model as it is drawn: all its parts merged, each vertex in the space of its one bone.
struct ModelMesh {
    /// Including the root, which is the model's own node.
    static constexpr std::size_t MaxBones = 32;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        glm::u8vec4 color;
        /// Bone, glow, gloss.
        glm::u8vec4 traits;
        /// Where the outline grows, with -1..1 packed into 0..255.
        glm::u8vec4 swell;
    };

    /// The triangles of one material. Those that get an outline come first.
    struct Section {
        MaterialSettings material;
        /// A painted shadow keeps its material when the model's is swapped.
        bool isShadow = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t outlinedCount = 0;
        std::uint32_t indexCount = 0;
    };

    struct Bone {
        std::string name;
        /// Always an earlier bone; the root is its own parent.
        std::size_t parent = 0;
        /// At rest, in the model's space.
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
        /// How far the bone's vertices lie from it at most.
        float reach = 0;
    };

    /// Empty once uploaded (see `uploaded`).
    mutable std::vector<Vertex> vertices;
    mutable std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    std::vector<Bone> bones{1};
    /// The box around the model at rest.
    Vec3 boundsMin;
    Vec3 boundsMax;
    /// The copy on the GPU, which `ModelPass` makes when the mesh is first drawn, and then empties `vertices` and
    /// `indices`: the GPU's copy is the one drawn, and the driver of a software rasteriser keeps it in memory too.
    mutable std::optional<GeometryBuffer> uploaded;

    bool HasSkeleton() const { return bones.size() > 1; }
    /// Uploaded to a graphics context that is gone, so the vertices are nowhere.
    bool IsUploadLost() const { return uploaded && !uploaded->IsLive(); }
};

} // namespace Engine
