#include "engine/render/draw2d/Renderer2D.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scenes.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

VertexLayout MakeLayout() {
    using Vertex = Geometry2D::Vertex;
    return {sizeof(Vertex),
            {{0, 2, AttributeType::Float, offsetof(Vertex, position)},
             {1, 2, AttributeType::Float, offsetof(Vertex, uv)},
             {2, 4, AttributeType::UnitByte, offsetof(Vertex, color)},
             {3, 1, AttributeType::Float, offsetof(Vertex, greyscale)},
             {4, 1, AttributeType::Byte, offsetof(Vertex, readsCoverage)}}};
}

/// Pages grow in steps of this many pixels at the least, and by half at a time, so that a page filling up is seldom
/// copied and never much larger than what it holds.
constexpr int PageGrowth = 256;

int GrowSide(int side, int needed) {
    if (needed <= side)
        return side;
    const int rounded = (needed + PageGrowth - 1) / PageGrowth * PageGrowth;
    return std::min(std::max(rounded, side * 3 / 2), Atlas::SharedPageSide);
}

/// A page's texture holds only the part of the page that pictures reach, so that a page of a few pictures costs what
/// they do and not a whole page. A page of one picture is just its size.
void FitPage(Texture& texture, const Atlas& atlas, std::uint32_t page) {
    const Vec2i extent = atlas.GetPageExtent(page);
    if (extent == Vec2i(0))
        return;
    if (!texture.IsLive()) {
        const TextureOptions options{atlas.HoldsCoverage(page) ? TextureFormat::Coverage : TextureFormat::Rgba8};
        texture.Create(atlas.HoldsOnePicture(page) ? extent : Vec2i(GrowSide(0, extent.x), GrowSide(0, extent.y)),
                       options);
        return;
    }
    const Vec2i size = texture.GetSize();
    if (extent.x > size.x || extent.y > size.y)
        texture.Grow({GrowSide(size.x, extent.x), GrowSide(size.y, extent.y)});
}

} // namespace

Renderer2D::Renderer2D() : _buffer(BufferUsage::Stream, MakeLayout()) {}

void Renderer2D::OnMade() {
    // The pages come back as small as what is drawn next needs.
    FrameLoop::On(Phase::TimeUpdate).Subscribe(this, [this] {
        if (_atlas.Trim()) {
            _pages.clear();
            return;
        }
        DropFreedPages();
    });
    // Little of what one scene showed is seen in the next, and it would stay until the pages overflowed.
    Scenes::OnLoaded().Subscribe(this, [this](Scene&, LoadMode mode) {
        if (mode == LoadMode::Single) {
            _atlas.Clear();
            _pages.clear();
        }
    });
}

// The pictures went with their context. A page that is merely freed says nothing of that: the first page goes like
// any other once its picture has not been drawn for a while, and the rest of the atlas must not go with it.
Atlas& Renderer2D::GetAtlas() {
    if (_pagesContext != Gpu::GetContextId()) {
        _pages.clear();
        _atlas.Clear();
        _pagesContext = Gpu::GetContextId();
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
            BindPage(program, batch.surface.id, false);
            BindPage(program, batch.coveragePage, true);
        } else if (batch.surface.kind == Surface2D::Kind::External) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.surface.id);
            program.Set("uvScale", Vec2(1));
            BindPage(program, Geometry2D::Batch::NoPage, true);
        }
        _buffer.Draw(batch.firstIndex, batch.indexCount);
    }
}

// A batch without a page of one kind still binds one of that kind, unread: the driver builds a variant of the
// program for each kind of texture that it finds bound, and whatever else drew last may have left anything there.
void Renderer2D::BindPage(ShaderProgram& program, std::uint32_t page, bool isCoverage) const {
    for (std::uint32_t other = 0; page == Geometry2D::Batch::NoPage && other < _pages.size(); ++other) {
        if (_pages[other].IsLive() && _atlas.HoldsCoverage(other) == isCoverage)
            page = other;
    }
    if (page == Geometry2D::Batch::NoPage)
        return;
    const Texture& texture = _pages.at(page);
    texture.Bind(isCoverage ? 1 : 0);
    program.Set(isCoverage ? "coverageUvScale" : "uvScale", Vec2(Atlas::PageSize) / Vec2(texture.GetSize()));
}

// A page can be freed while the frame's pictures are put in the atlas, and opened again for one of them.
void Renderer2D::DropFreedPages() {
    for (const std::uint32_t page : _atlas.TakeFreedPages()) {
        if (page < _pages.size())
            _pages[page] = Texture();
    }
}

void Renderer2D::UploadAtlas() {
    std::vector<Atlas::Upload> uploads = _atlas.TakeUploads();
    if (uploads.empty())
        return;
    DropFreedPages();
    _pages.resize(_atlas.GetPageCount());
    for (std::uint32_t page = 0; page < _pages.size(); ++page)
        FitPage(_pages[page], _atlas, page);
    for (const Atlas::Upload& upload : uploads)
        _pages[upload.page].Upload({upload.position, upload.size}, upload.GetBytes());
}

ShaderProgram& Renderer2D::GetProgram(Surface2D::Kind kind) {
    const bool isSolid = kind == Surface2D::Kind::Solid;
    std::optional<ShaderProgram>& program = isSolid ? _solidProgram : _texturedProgram;
    if (!program) {
        const std::string path = "shaders/flat.glsl";
        program.emplace(path, AssetFiles::Read(path), std::vector<std::string>{isSolid ? "SOLID" : "TEXTURED"});
        if (!isSolid) {
            program->Use();
            program->Set("coverage", 1);
        }
    }
    return *program;
}

} // namespace Engine
