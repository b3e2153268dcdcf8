/*
 * Draws into a texture by way of a framebuffer, with a second, multisampled one when several
 * samples are asked for. Bind allocates if need be and directs drawing; Resolve averages the
 * samples into the texture; CopyTo resolves first and then blits the result elsewhere.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

void Attach(GpuHandle& buffer, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Acquire());
    // A count of zero asks for ordinary storage without multisampling.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

void Blit(Vec2i size, PixelRect to) {
    Gpu::SettleBeforeNewTarget();
    const Vec2i end = to.origin + to.size;
    // A scissor would clip the copy as well. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, to.origin.x, to.origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      size == to.size ? GL_NEAREST : GL_LINEAR);
}

} // namespace

void RenderTarget::Bind(Vec2i size, int samples) {
    Gpu::SettleBeforeNewTarget();
    // Clamped before the comparison, so a request for 0 x 0 is treated as 1 x 1 throughout.
    size = glm::max(size, Vec2i(1));
    if (!IsLive() || size != GetSize() || samples != _samples)
        Allocate(size, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _multisampled.Get() : _resolved.Get());
    Gpu::SetViewport({{0, 0}, size});
}

void RenderTarget::Resolve() {
    if (_samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.Get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Get());
        // Reading from several samples requires equal rectangles, so any scaling waits for the
        // second blit in CopyTo.
        Blit(GetSize(), {{0, 0}, GetSize()});
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Get());
}

void RenderTarget::CopyTo(unsigned framebuffer, PixelRect area) {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    Blit(GetSize(), area);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderTarget::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Allocate(Vec2i size, int samples) {
    for (GpuHandle* handle : {&_resolved, &_multisampled, &_colorSamples, &_depth})
        handle->Reset();
    _samples = samples;
    _color.Create(size);

    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Acquire());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.GetName(), 0);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Acquire());
        Attach(_colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to the framebuffer bound last: the multisampled one if there are several samples, else
    // the texture's own.
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // IsLive looks at this handle, so after a failure the next Bind allocates again instead of
        // drawing into an incomplete target.
        _resolved.Reset();
        throw std::runtime_error(fmt::format("Cannot draw into a texture of {} x {}", size.x, size.y));
    }
}

} // namespace Engine
