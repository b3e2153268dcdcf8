/*
 * Builds a program from one source text and sets its uniforms by name. Use links it when there is
 * no live program, so the first use in each context compiles both stages, and later ones only
 * select it. The Set overloads find their location through Locate, which remembers what the driver
 * answered. They write to the program in use, so Use must come before them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/render/gl/ShaderCompiler.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Engine {

ShaderProgram::ShaderProgram(std::string name, std::string source, std::vector<std::string> defines)
    : _name(std::move(name)), _source(std::move(source)), _defines(std::move(defines)) {}

void ShaderProgram::Use() {
    if (!_handle.IsLive()) {
        try {
            Link();
        } catch (...) {
            // The handle is live from the moment Link acquires it. Without the reset, the next Use
            // would take the failed program for a linked one.
            _handle.Reset();
            throw;
        }
    }
    glUseProgram(_handle.Get());
}

void ShaderProgram::Link() {
    // Locations belong to one linked program, and a new link may number them differently.
    _locations.clear();
    ShaderCompiler::OnUsed();
    const GLuint program = _handle.Acquire();
    // Both stages compile the same source: VERTEX or FRAGMENT selects the part, and VARYING turns
    // a shared declaration into an output of the first stage and an input of the second.
    AttachStage(GL_VERTEX_SHADER, "#define VERTEX\n#define VARYING out\n");
    AttachStage(GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define VARYING in\n");
    glLinkProgram(program);
    // Done before the status is checked, so that the stages are let go after a failed link too;
    // the status and log stay with the program.
    DetachStages(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("{}: {}", _name, message.data()));
    }
}

// A linked program no longer needs its stages, and the driver frees their compiled forms only once they are detached.
void ShaderProgram::DetachStages(unsigned program) {
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, stages.size(), &count, stages.data());
    for (GLsizei stage = 0; stage < count; ++stage)
        glDetachShader(program, stages[stage]);
}

void ShaderProgram::AttachStage(unsigned stage, std::string_view prologue) {
    // The version directive must be the first line of the text, so the defines can only follow it.
    std::string text = fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}", prologue);
    // A define is a name with an optional value after a space: "COUNT 4" becomes "#define COUNT
    // 4".
    for (const std::string& define : _defines)
        text += fmt::format("#define {}\n", define);
    // Restarts the line count, so that the driver's messages refer to lines of the source and not
    // of the assembled text.
    text += "#line 1\n" + _source;

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    std::array<char, 2048> message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // Attached even if compiling failed: the shader then goes with the program when Use resets the
    // handle.
    glAttachShader(_handle.Get(), shader);
    glDeleteShader(shader); // lives on until it is detached
    if (!compiled)
        throw std::runtime_error(fmt::format("{}: {}", _name, message.data()));
}

int ShaderProgram::Locate(std::string_view uniform) {
    for (const auto& [name, location] : _locations) {
        if (name == uniform)
            return location;
    }
    std::string name(uniform);
    const int location = glGetUniformLocation(_handle.Get(), name.c_str());
    // A name that the program lacks gives -1, which is remembered too; glUniform calls silently
    // ignore that location.
    _locations.emplace_back(std::move(name), location);
    return location;
}

void ShaderProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, Vec2 value) {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void ShaderProgram::Set(std::string_view uniform, Vec3 value) {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(std::string_view uniform, Vec4 value) {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(std::string_view uniform, Color value) {
    glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) {
    // The matrix is handed over as 16 floats in a row, column by column as GL expects, hence no
    // transposing.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(std::string_view uniform, std::span<const Vec4> values) {
    // An empty span has no first element whose address could be taken. The count is in vectors,
    // not floats.
    if (!values.empty())
        glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

} // namespace Engine
