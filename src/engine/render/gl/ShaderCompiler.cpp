#include "engine/render/gl/ShaderCompiler.h"

#include <GLES3/gl3.h>

namespace Engine::ShaderCompiler {
namespace {

/// About two seconds: the programs of one screen or one match are linked well within that of each other.
constexpr int QuietFrames = 120;

/// Frames drawn since the compiler was last used, while the compiler may still be held.
int quietFrames = -1;

} // namespace

void OnUsed() {
    quietFrames = 0;
}

void OnFrameDrawn() {
    if (quietFrames < 0 || ++quietFrames < QuietFrames)
        return;
    glReleaseShaderCompiler();
    quietFrames = -1;
}

} // namespace Engine::ShaderCompiler
