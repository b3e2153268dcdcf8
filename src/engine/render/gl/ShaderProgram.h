#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/gl/GpuHandle.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A vertex and a fragment shader, compiled on first use.
///
/// Both come from one source, which is compiled once with `VERTEX` defined and once with `FRAGMENT`. The version line
/// and the default precision are supplied, and so is `VARYING`: `out` in the first stage, `in` in the second.
class ShaderProgram {
public:
    /// `name` is for error messages. Each of `defines` is "NAME" or "NAME value".
    ShaderProgram(std::string name, std::string source, std::vector<std::string> defines = {});

    /// Throws with the compiler's message when the source is faulty.
    void Use();

    // These apply to the program in use. A uniform that the shaders lack is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Color value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);

private:
    void Link();
    void AttachStage(unsigned stage, std::string_view prologue);
    static void DetachStages(unsigned program);
    int Locate(std::string_view uniform);

    std::string _name;
    std::string _source;
    std::vector<std::string> _defines;
    GpuHandle _handle{GpuHandle::Kind::Program};
    std::vector<std::pair<std::string, int>> _locations;
};

} // namespace Engine
