#pragma once

namespace Engine {

/// The driver's shader compiler, which a software rasteriser keeps in memory (several megabytes of built-in
/// functions) until it is told that no more programs are coming.
///
/// Programs are linked in bursts, when a screen or a match first shows something new. So the compiler is let go once
/// a burst has been quiet for a while; a later burst loads it again, at the cost of a few milliseconds.
namespace ShaderCompiler {

/// For the programs: one is being compiled and linked.
void OnUsed();
/// For whoever presents the picture, with the context current: a frame has been drawn.
void OnFrameDrawn();

} // namespace ShaderCompiler
} // namespace Engine
