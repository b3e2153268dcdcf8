/*
 * Measures the line in world units and cuts it into one stretch, or one for each visible dash.
 * Every stretch is rebuilt as a ribbon in the same scratch vector and added to the queue before
 * the next begins. Width and colour are looked up by distance along the whole line, so dashes move
 * through them instead of carrying them along.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/passes/DrawQueue.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr float DashShare = 0.6f;
constexpr int MostDashes = 256;
/// Even a straight line is cut into this many pieces, for its colours and width to vary along.
constexpr float LeastPieces = 8;

} // namespace

void LineRenderer::Submit(DrawQueue& queue) const {
    const float length = GetLength();
    // Written so that a length that is not a number is turned away too.
    if (!(length > 0) || tint.a <= 0)
        return;
    if (dashLength <= 0) {
        SubmitStretch(queue, 0, length, length);
        return;
    }

    const auto shift = static_cast<float>(std::fmod(Time::GetTime() * dashSpeed, dashLength));
    // Dash -1 is the one still entering at the start. With a dash length of 1 and a shift of 0.5
    // it covers -0.5 to 0.1, of which 0 to 0.1 is drawn.
    for (int dash = -1; dash < MostDashes; ++dash) {
        const float start = shift + static_cast<float>(dash) * dashLength;
        if (start >= length)
            break;
        SubmitStretch(queue, start, start + dashLength * DashShare, length);
    }
}

Vec3 LineRenderer::GetWorldPoint(std::size_t index) const {
    return local ? GetNode().TransformPoint(points[index]) : points[index];
}

float LineRenderer::GetLength() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(GetWorldPoint(i - 1), GetWorldPoint(i));
    return length;
}

void LineRenderer::SubmitStretch(DrawQueue& queue, float from, float to, float length) const {
    _ribbon.clear();
    float end = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 a = GetWorldPoint(i - 1), b = GetWorldPoint(i);
        // `start` and `end` are the segment's distances along the line; each segment begins where
        // the last one ended.
        const float start = std::exchange(end, end + glm::distance(a, b));
        const float first = std::max(from, start), last = std::min(to, end);
        // This also skips segments of no length, which would leave `InverseLerp` without a range.
        if (first >= last)
            continue;

        // A segment gets its share of the eight pieces, rounded up: a quarter of the line gets 2.
        const int pieces = static_cast<int>(std::ceil((last - first) / length * LeastPieces));
        // Later segments leave out their first point, which the previous one has already added.
        for (int piece = _ribbon.empty() ? 0 : 1; piece <= pieces; ++piece) {
            const float distance = Math::Lerp(first, last, static_cast<float>(piece) / static_cast<float>(pieces));
            _ribbon.push_back({Math::Lerp(a, b, Math::InverseLerp(start, end, distance)),
                               width * widthCurve.Evaluate(distance / length),
                               colors.Evaluate(distance / length) * tint});
        }
    }
    AddRibbon(facing == RibbonFacing::Up ? queue.decals : queue.ribbons, queue.GetView(), _ribbon, *this);
}

} // namespace Engine
