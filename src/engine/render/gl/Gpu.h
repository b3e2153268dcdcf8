#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// A rectangle of pixels whose origin is its bottom-left corner.
struct PixelRect {
    Vec2i origin;
    Vec2i size;

    bool operator==(const PixelRect&) const = default;
};

/// `Premultiplied` also gives additive light: write a colour with an alpha of zero.
enum class BlendMode { Opaque, Alpha, Premultiplied };
enum class DepthMode { Off, Test, TestAndWrite };
/// Front faces wind clockwise on screen, as befits a left-handed world.
enum class CullMode { Off, Back, Front };

/// How triangles are combined with what is already drawn.
struct DrawState {
    BlendMode blend = BlendMode::Opaque;
    DepthMode depth = DepthMode::Off;
    CullMode cull = CullMode::Off;
    bool writesColor = true;
};

/// Running totals since the program started; subtract two readings to measure a frame.
struct DrawCounters {
    std::int64_t draws = 0;
    std::int64_t triangles = 0;
};

/// The graphics context, which belongs to the main thread.
///
/// The game runs without one until something is drawn. So the classes of this folder touch the driver only when they
/// are first filled or used, and may outlive their context: they then report that they are not live, and whoever holds
/// the source data fills them again.
namespace Gpu {

/// For whoever owns the context: just after making it current, and just before destroying it.
void OnContextCreated();
void OnContextDestroyed();
/// Different for each context; zero while there is none.
std::uint32_t GetContextId();
/// Whether the processor does the drawing, so that every pixel is dear.
bool IsSoftware();

void SetState(const DrawState& state);
void SetViewport(PixelRect area);
/// Limits drawing and clearing to the area, or lifts the limit.
void SetScissor(std::optional<PixelRect> area);
void Clear(Color color);
void ClearDepth();
/// Waits for the driver to finish what it has been given. A window that is never shown needs it each frame, or the
/// driver keeps every frame's work.
void Finish();
/// Call it before drawing into another target than the one drawn into last, which copying into a texture and making
/// its mips do too: a software rasteriser's threads are then handed the work so far, as in `OnDrawn`.
void SettleBeforeNewTarget();
/// RGBA bytes of the bound target, bottom row first.
std::vector<std::uint8_t> ReadPixels(PixelRect area);

DrawCounters& GetCounters();
/// For whoever draws, after each call: counts it, and on a software rasteriser hands the work so far to its threads
/// every few thousand triangles.
void OnDrawn(std::int64_t triangles);

} // namespace Gpu
} // namespace Engine
