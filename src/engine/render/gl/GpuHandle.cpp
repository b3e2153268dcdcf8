/*
 * Makes driver objects on demand and deletes them, tying each name to the context it was made in.
 * Acquire and Reset both rely on IsLive, which compares the stored context with the current one.
 */
#include "engine/render/gl/GpuHandle.h"

#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

namespace Engine {

GpuHandle::GpuHandle(GpuHandle&& other) noexcept
    : _kind(other._kind), _name(std::exchange(other._name, 0)), _context(other._context) {}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    // The object held here passes to the other handle, whose destructor or next Reset deals with
    // it.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

bool GpuHandle::IsLive() const {
    // The name is tested too, since a fresh handle stores context zero, which is also the id while
    // there is no context.
    return _name != 0 && _context == Gpu::GetContextId();
}

unsigned GpuHandle::Acquire() {
    if (IsLive())
        return _name;
    if (Gpu::GetContextId() == 0)
        throw std::logic_error("Cannot draw without a graphics context");

    _context = Gpu::GetContextId();
    switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

void GpuHandle::Reset() {
    // A name from a context that has gone is only forgotten: in a new context the same number may
    // belong to another object.
    if (IsLive()) {
        switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
        }
    }
    _name = 0;
}

} // namespace Engine
