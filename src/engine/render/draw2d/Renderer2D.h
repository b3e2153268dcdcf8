#pragma once

#include "engine/base/Object.h"
#include "engine/render/draw2d/Geometry2D.h"
#include "engine/render/gl/GeometryBuffer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/sprites/Atlas.h"

#include <optional>
#include <span>

namespace Engine {

/// The system that holds the atlas and takes draw lists to the GPU.
class Renderer2D : public Object {
public:
    Renderer2D();

    Atlas& GetAtlas();
    void Draw(const Geometry2D& geometry, const Mat4& pixelsToClip, DepthMode depth);

protected:
    void OnMade() override;

private:
    void UploadAtlas();
    void DropFreedPages();
    ShaderProgram& GetProgram(Surface2D::Kind kind);
    /// A coverage page goes to the second texture unit, a colour page to the first.
    void BindPage(ShaderProgram& program, std::uint32_t page, bool isCoverage) const;

    Atlas _atlas;
    std::vector<Texture> _pages;
    /// The context that the pages were made in.
    std::uint32_t _pagesContext = 0;
    GeometryBuffer _buffer;
    std::optional<ShaderProgram> _solidProgram;
    std::optional<ShaderProgram> _texturedProgram;
};

} // namespace Engine
