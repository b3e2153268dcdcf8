/*
 * Allocates 2D textures and fills, enlarges and mips them through OpenGL ES 3. `Create` records
 * the size and options that `Upload` and `Grow` later work from, so it has to come first. The
 * methods that alter pixels go through `Bind`, which leaves unit 0 active with this texture on it.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {
namespace {

struct FormatInfo {
    GLint stored;
    GLenum channels;
    std::size_t bytesPerPixel;
};

FormatInfo GetInfo(TextureFormat format) {
    switch (format) {
    case TextureFormat::Rg8: return {GL_RG8, GL_RG, 2};
    case TextureFormat::R8:
    case TextureFormat::Coverage: return {GL_R8, GL_RED, 1};
    case TextureFormat::Rgba8: break;
    }
    return {GL_RGBA8, GL_RGBA, 4};
}

// Applies to whichever texture is bound. Magnification has no mip modes, so `Mipmapped` changes
// only the minifying filter.
void SetSampling(TextureOptions options) {
    const GLint magnify = options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint minify = options.filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    const GLint wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Red already reads as itself, so only the other three are redirected: a stored 128 is sampled
    // as 128 in all four channels.
    if (options.format == TextureFormat::Coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

} // namespace

void Texture::Create(Vec2i size, TextureOptions options, std::span<const std::uint8_t> pixels) {
    _size = size;
    _options = options;
    const FormatInfo info = GetInfo(options.format);
    _handle.Acquire();
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, info.stored, size.x, size.y, 0, info.channels, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(options);

    if (!pixels.empty())
        Upload({{0, 0}, size}, pixels);
    // With a mipmapped filter, a texture that lacks its lower levels is incomplete and does not
    // sample properly.
    if (options.filter == TextureFilter::Mipmapped)
        GenerateMips();
}

void Texture::Upload(PixelRect area, std::span<const std::uint8_t> pixels, int rowLength) {
    if (area.size.x <= 0 || area.size.y <= 0)
        return;
    const FormatInfo info = GetInfo(_options.format);
    const std::size_t stride = rowLength > 0 ? rowLength : area.size.x;
    // The last row needs no padding after it: an area of 3 by 2 in `Rgba8` with a `rowLength` of
    // 10 takes (10 * 1 + 3) * 4 = 52 bytes.
    if (pixels.size() < (stride * (area.size.y - 1) + area.size.x) * info.bytesPerPixel)
        throw std::invalid_argument("Too few pixels for the area of the texture");

    Bind();
    // The default alignment of 4 would expect a row of three `R8` pixels to take four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.origin.x, area.origin.y, area.size.x, area.size.y, info.channels,
                    GL_UNSIGNED_BYTE, pixels.data());
    // This state belongs to the context, not the texture, so a leftover row length would skew the
    // next upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// The copy is drawn into the larger texture, as mips are drawn into their levels: each is another target.
void Texture::Grow(Vec2i size) {
    Gpu::SettleBeforeNewTarget();
    Texture larger;
    // The larger of each axis is taken, so neither shrinks: 512 by 256 grown to 256 by 512 becomes
    // 512 by 512.
    larger.Create(glm::max(size, _size), _options);

    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GpuHandle framebuffer{GpuHandle::Kind::Framebuffer};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Acquire());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle.Get(), 0);
    larger.Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));

    // Only level 0 was copied, and the levels that `Create` made came before the copy.
    if (_options.filter == TextureFilter::Mipmapped)
        larger.GenerateMips();
    *this = std::move(larger);
}

void Texture::GenerateMips() {
    Gpu::SettleBeforeNewTarget();
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle.Get());
}

} // namespace Engine
