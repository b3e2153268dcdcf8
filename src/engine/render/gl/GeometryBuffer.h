#pragma once

#include "engine/render/gl/GpuHandle.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A shader reads every type as floats: `UnitByte` as 0..1, `Byte` as 0..255.
enum class AttributeType { Float, UnitByte, Byte };

struct VertexAttribute {
    int location = 0;
    int components = 0;
    AttributeType type = AttributeType::Float;
    std::size_t offset = 0;
};

struct VertexLayout {
    std::size_t stride = 0;
    std::vector<VertexAttribute> attributes;
};

/// `Stream` is for data that is replaced every frame.
enum class BufferUsage { Static, Stream };

/// Indexed triangles on the GPU, optionally with a second stream of attributes that advances once for each instance.
class GeometryBuffer {
public:
    GeometryBuffer(BufferUsage usage, VertexLayout vertexLayout, VertexLayout instanceLayout = {});

    /// False until something is uploaded, and again once the context has gone.
    bool IsLive() const { return _array.IsLive(); }

    template <class Range>
    void SetVertices(const Range& vertices) {
        Upload(_vertices, std::as_bytes(std::span(vertices)), _usage);
    }
    template <class Range>
    void SetInstances(const Range& instances) {
        Upload(_instances, std::as_bytes(std::span(instances)), BufferUsage::Stream);
    }
    void SetIndices(std::span<const std::uint32_t> indices);

    /// Draws with the program in use, and counts the draw.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1);

private:
    void Bind();
    void Upload(GpuHandle& buffer, std::span<const std::byte> bytes, BufferUsage usage);

    BufferUsage _usage;
    VertexLayout _vertexLayout;
    VertexLayout _instanceLayout;
    GpuHandle _array{GpuHandle::Kind::VertexArray};
    GpuHandle _vertices{GpuHandle::Kind::Buffer};
    GpuHandle _instances{GpuHandle::Kind::Buffer};
    GpuHandle _indices{GpuHandle::Kind::Buffer};
};

} // namespace Engine
