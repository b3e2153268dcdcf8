/*
 * Keeps indexed triangles in driver buffers and draws them, with the attribute layouts recorded in
 * a vertex array. Uploads and draws go through Bind, which makes the array on first use, or again
 * in a new context, and attaches the streams to it. Buffers lost with a context come back empty,
 * so their data must be set again before drawing.
 */
#include "engine/render/gl/GeometryBuffer.h"

#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {
namespace {

GLenum ToGl(BufferUsage usage) {
    return usage == BufferUsage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
}

/// The driver takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

void AttachStream(GpuHandle& buffer, const VertexLayout& layout, GLuint divisor) {
    if (layout.attributes.empty())
        return;
    // glVertexAttribPointer records whichever buffer is bound at the time, so the binding must
    // come first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Acquire());
    for (const VertexAttribute& attribute : layout.attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components,
                              attribute.type == AttributeType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == AttributeType::UnitByte, static_cast<GLsizei>(layout.stride),
                              AsPointer(attribute.offset));
        glVertexAttribDivisor(attribute.location, divisor);
    }
}

} // namespace

GeometryBuffer::GeometryBuffer(BufferUsage usage, VertexLayout vertexLayout, VertexLayout instanceLayout)
    : _usage(usage), _vertexLayout(std::move(vertexLayout)), _instanceLayout(std::move(instanceLayout)) {}

void GeometryBuffer::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the vertex array, so without this the data would go to
    // the index buffer of whatever array was bound last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), ToGl(_usage));
}

void GeometryBuffer::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
    if (indexCount == 0 || instanceCount == 0)
        return;
    Bind();
    // The start is given in bytes: a first index of 6 becomes offset 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            AsPointer(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));

    // 36 indices drawn 10 times count as 12 * 10 = 120 triangles.
    Gpu::OnDrawn(static_cast<std::int64_t>(indexCount / 3 * instanceCount));
}

void GeometryBuffer::Bind() {
    // Must be asked before Acquire, which makes the array live.
    const bool isNew = !_array.IsLive();
    glBindVertexArray(_array.Acquire());
    if (isNew) {
        AttachStream(_vertices, _vertexLayout, 0);
        AttachStream(_instances, _instanceLayout, 1);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Acquire());
    }
}

void GeometryBuffer::Upload(GpuHandle& buffer, std::span<const std::byte> bytes, BufferUsage usage) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Acquire());
    // Replaces the whole store under the same buffer name, so the recorded attributes still hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), ToGl(usage));
}

} // namespace Engine
