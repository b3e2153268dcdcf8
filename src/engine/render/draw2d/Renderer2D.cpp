#include "engine/render/draw2d/Renderer2D.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/FrameLoop.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

VertexLayout MakeLayout() {
    using Vertex = Geometry2D::Vertex;
    return {sizeof(Vertex),
            {{0, 2, AttributeType::Float, offsetof(Vertex, position)},
             {1, 2, AttributeType::Float, offsetof(Vertex, uv)},
             {2, 4, AttributeType::UnitByte, offsetof(Vertex, color)},
             {3, 1, AttributeType::Float, offsetof(Vertex, greyscale)}}};
}

} // namespace

Renderer2D::Renderer2D() : _buffer(BufferUsage::Stream, MakeLayout()) {}

void Renderer2D::OnMade() {
    FrameLoop::On(Phase::TimeUpdate).Subscribe(this, [this] { _atlas.Trim(); });
}

Atlas& Renderer2D::GetAtlas() {
    // The pictures went with their context.
    if (!_pages.empty() && !_pages.front().IsLive()) {
        _pages.clear();
        _atlas.Clear();
    }
    return _atlas;
}

void Renderer2D::Draw(const Geometry2D& geometry, const Mat4& pixelsToClip, DepthMode depth) {
    if (geometry.indices.empty())
        return;
    UploadAtlas();
    _buffer.SetVertices(geometry.vertices);
    _buffer.SetIndices(geometry.indices);
    Gpu::SetState({.blend = BlendMode::Premultiplied, .depth = depth});

    for (const Geometry2D::Batch& batch : geometry.batches) {
        if (batch.indexCount == 0)
            continue;
        ShaderProgram& program = GetProgram(batch.surface.kind);
        program.Use();
        program.Set("pixelsToClip", pixelsToClip);
        if (batch.surface.kind == Surface2D::Kind::AtlasPage) {
            _pages.at(batch.surface.id).Bind();
        } else if (batch.surface.kind == Surface2D::Kind::External) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.surface.id);
        }
        _buffer.Draw(batch.firstIndex, batch.indexCount);
    }
}

void Renderer2D::UploadAtlas() {
    _pages.resize(_atlas.GetPageCount());
    for (const Atlas::Upload& upload : _atlas.TakeUploads()) {
        Texture& page = _pages[upload.page];
        if (!page.IsLive())
            page.Create(Vec2i(Atlas::PageSize));
        const Vec2i size = upload.pixels.GetSize();
        page.Upload({upload.position, size},
                    {reinterpret_cast<const std::uint8_t*>(upload.pixels.GetData()), sizeof(Pixel) * size.x * size.y});
    }
}

ShaderProgram& Renderer2D::GetProgram(Surface2D::Kind kind) {
    const bool isSolid = kind == Surface2D::Kind::Solid;
    std::optional<ShaderProgram>& program = isSolid ? _solidProgram : _texturedProgram;
    if (!program) {
        const std::string path = "shaders/flat.glsl";
        program.emplace(path, AssetFiles::Read(path), std::vector<std::string>{isSolid ? "SOLID" : "TEXTURED"});
    }
    return *program;
}

} // namespace Engine
