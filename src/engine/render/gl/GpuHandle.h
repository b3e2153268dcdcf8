#pragma once

#include <cstdint>

namespace Engine {

/// Owns one object of the graphics driver, and forgets it when its context goes.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuHandle(Kind kind) : _kind(kind) {}
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle() { Reset(); }

    bool IsLive() const;
    /// The driver's name for the object, which is made now unless it is live. Throws without a context.
    unsigned Acquire();
    /// Zero unless live.
    unsigned Get() const { return IsLive() ? _name : 0; }
    void Reset();

private:
    Kind _kind;
    unsigned _name = 0;
    std::uint32_t _context = 0;
};

} // namespace Engine
