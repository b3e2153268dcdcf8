/*
 * Turns shapes in local coordinates into coloured pixel-space triangles, grouped into batches by
 * surface. `Add` transforms a shape, gathers the clip edges that touch it, chooses a batch, and
 * passes it through fill, gradient bands and cuts to `Emit`. Clips, fills and gradient keys are
 * all expressed as `Ramp`s, so one polygon cutter serves them all. Transform, brush and clips
 * persist between shapes until changed or `Reset`, and `_cuts` is the working stack that the later
 * stages push to and trim.
 */
#include "engine/render/draw2d/Batcher2D.h"

#include "engine/render/draw2d/Gradient2D.h"
#include "engine/render/draw2d/RoundedRect.h"
#include "engine/render/sprites/Atlas.h"

#include <limits>

namespace Engine {
namespace {

/// From this many pixels on, sparing a solid shape its texture fetches is worth a draw call.
constexpr float LargeArea = 300 * 300;

// The minimum lies above the maximum, so the first `Include` replaces both. As it stands it has no
// area, which also makes it serve as a clip that hides everything.
const Rect NoBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

void Include(Rect& bounds, Vec2 point) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

} // namespace

void Batcher2D::Reset(const Rect& visiblePixels) {
    _geometry.vertices.clear();
    _geometry.indices.clear();
    _geometry.batches.clear();
    _transform = {};
    _brush = {};
    // The bottom clip holds the visible area and no edges. `PopClip` never removes it, so
    // `_clips.back()` stays valid.
    _clips.assign(1, {visiblePixels, 0});
    _clipEdges.clear();
}

void Batcher2D::PushClip(const Rect& rect, float radius) {
    // A flattening transform has to be caught here, since converting edges to pixels divides by
    // the determinant.
    const bool isEmpty = !HasArea(rect) || _transform.GetDeterminant() == 0;
    if (!isEmpty) {
        const RoundedRect outline(rect, radius);
        const Vec2 squareCorner[] = {{1, 0}};
        const auto arc = radius > 0 ? RoundedRect::GetArc(outline.radius * _transform.GetScale()) : squareCorner;
        outline.Walk(arc, [&](Vec2 point, Vec2 outward) {
            // The ramp is positive inside: for a point at x = 10 facing right it is 10 - x, giving
            // 6 at x = 4 and -2 at x = 12.
            _clipEdges.push_back(ToPixels(Ramp{-outward, glm::dot(outward, point)}));
        });
    }
    // An empty clip is pushed too, so that each push still matches one pop.
    _clips.push_back({isEmpty ? NoBounds : Intersection(_clips.back().bounds, ToPixels(rect)), _clipEdges.size()});
}

void Batcher2D::PopClip() {
    if (_clips.size() > 1)
        _clips.pop_back();
    _clipEdges.resize(_clips.back().edgeCount);
}

// Tests upright boxes only, so a shape that passes may still be cut away entirely by rounded or
// turned clip edges.
bool Batcher2D::IsVisible(const Rect& rect) const {
    return _brush.tint.a > 0 && _brush.fill.amount > 0 && _transform.GetDeterminant() != 0 &&
           HasArea(Intersection(_clips.back().bounds, ToPixels(rect)));
}

void Batcher2D::Add(Shape2D& shape, const Rect& frame, Surface2D surface) {
    Rect bounds = NoBounds;
    for (Shape2D::Vertex& vertex : shape.vertices) {
        vertex.position = _transform * vertex.position;
        if (surface.kind == Surface2D::Kind::Solid)
            vertex.uv = Atlas::WhiteUv;
        Include(bounds, vertex.position);
    }

    if (const Rect visible = Intersection(_clips.back().bounds, bounds); HasArea(visible)) {
        _cuts.clear();
        for (const Ramp& edge : _clipEdges) {
            // Picks the corner of the bounds where the edge's ramp is lowest. If even that is not
            // negative, the edge cannot cut the shape and is left out, which spares untouched
            // shapes the slow path in `AddCut`.
            const Vec2 outermostCorner = glm::mix(bounds.max, bounds.min, glm::greaterThan(edge.slope, Vec2(0)));
            if (edge(outermostCorner) < 0)
                _cuts.push_back(edge);
        }
        if (_brush.gradient)
            _gradientPosition = ToPixels(GradientRamp(*_brush.gradient, frame));

        // Has to precede `AddFilled`: a new batch takes the current index count as its start, and
        // `Emit` stores the `_readsCoverage` chosen here.
        ChooseBatch(surface, visible);
        AddFilled(shape, frame);
        Geometry2D::Batch& batch = _geometry.batches.back();
        // Counted from the batch's first index, so it also holds when the shape joined an existing
        // batch.
        batch.indexCount = static_cast<std::uint32_t>(_geometry.indices.size()) - batch.firstIndex;
    }
    shape.Clear();
}

Batcher2D::Ramp Batcher2D::GradientRamp(const Gradient2D& gradient, const Rect& frame) {
    const float radians = glm::radians(gradient.GetAngle());
    const Vec2 direction(std::cos(radians), std::sin(radians));
    // Scaled so that the gradient runs from 0 to 1 across the frame. At angle 0 on a frame 200
    // wide the slope is 1/200, giving 0 at the left edge and 0.5 at the centre. The lower limit
    // avoids dividing by zero for an empty frame.
    const Vec2 slope = direction / std::max(glm::dot(glm::abs(direction), frame.GetSize()), 1e-3f);
    return {slope, 0.5f - glm::dot(slope, frame.GetCenter())};
}

Batcher2D::Ramp Batcher2D::ToPixels(Ramp local) const {
    const Vec2 x = _transform.x;
    const Vec2 y = _transform.y;
    // Slopes go through the inverse transpose, so the ramp has the same value at a transformed
    // point as it had before. When the transform doubles sizes, a slope of 1 becomes 0.5. The
    // determinant must not be zero.
    const Vec2 slope =
        (Vec2(y.y, -y.x) * local.slope.x + Vec2(-x.y, x.x) * local.slope.y) / _transform.GetDeterminant();
    return {slope, local.offset - glm::dot(slope, _transform.origin)};
}

Rect Batcher2D::ToPixels(const Rect& local) const {
    const Vec2 centre = _transform * local.GetCenter();
    const Vec2 half = glm::abs(local.GetSize()) * 0.5f;
    const Vec2 extent = glm::abs(_transform.x) * half.x + glm::abs(_transform.y) * half.y;
    return {centre - extent, centre + extent};
}

void Batcher2D::ChooseBatch(Surface2D surface, const Rect& bounds) {
    using Kind = Surface2D::Kind;
    using Batch = Geometry2D::Batch;
    // A visible part of 200 by 400 pixels is 80000, below the limit of 90000, so it may join a
    // page batch.
    const bool isSmallSolid = surface.kind == Kind::Solid && bounds.GetSize().x * bounds.GetSize().y < LargeArea;
    if (!_geometry.batches.empty()) {
        Batch& current = _geometry.batches.back();
        // Only the last batch is considered, which keeps shapes in the order they were added.
        if (current.surface.kind == Kind::AtlasPage && (isSmallSolid || JoinsPages(current, surface)))
            return ReadFrom(current, surface);
        if (surface == current.surface)
            return ReadFrom(current, surface);
    }
    Batch& added = _geometry.batches.emplace_back(
        Batch{surface, Batch::NoPage, static_cast<std::uint32_t>(_geometry.indices.size())});
    if (surface.kind == Kind::AtlasPage || surface.kind == Kind::CoveragePage) {
        // Starts with both page slots empty, so that `JoinsPages` fills the one that fits and the
        // other stays open to a later shape.
        added.surface = {Kind::AtlasPage, Batch::NoPage};
        JoinsPages(added, surface);
    }
    ReadFrom(added, surface);
}

bool Batcher2D::JoinsPages(Geometry2D::Batch& batch, Surface2D surface) {
    const bool isCoverage = surface.kind == Surface2D::Kind::CoveragePage;
    if (!isCoverage && surface.kind != Surface2D::Kind::AtlasPage)
        return false;
    std::uint32_t& page = isCoverage ? batch.coveragePage : batch.surface.id;
    if (page != Geometry2D::Batch::NoPage && page != surface.id)
        return false;
    page = surface.id;
    return true;
}

// Solid shapes use the white corner of whichever page the batch has; every page has one.
void Batcher2D::ReadFrom(const Geometry2D::Batch& batch, Surface2D surface) {
    _readsCoverage = surface.kind == Surface2D::Kind::CoveragePage ||
                     (surface.kind == Surface2D::Kind::Solid && batch.surface.id == Geometry2D::Batch::NoPage);
}

void Batcher2D::AddFilled(const Shape2D& shape, const Rect& frame) {
    const Fill& fill = _brush.fill;
    if (fill.amount >= 1) {
        AddBands(shape);
    } else if (fill.method != FillMethod::Radial) {
        const Vec2 axis = fill.method == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        const float reached = fill.reversed ? 1 - fill.amount : fill.amount;
        // `beyond` is the distance past the fill's end. On a frame from 0 to 100 filled to 0.3 it
        // is x - 30, negated to keep the left 30. Reversed, it is x - 70 and keeps the right 30.
        const Ramp beyond{axis, -glm::dot(axis, glm::mix(frame.min, frame.max, reached))};
        _cuts.push_back(ToPixels(fill.reversed ? beyond : -beyond));
        AddBands(shape);
    } else {
        const auto clockwiseOf = [&](float degrees) {
            // Angles run clockwise from straight up: 0 keeps what lies right of the centre, and 90
            // what lies below it.
            const Vec2 normal(std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees)));
            return ToPixels(Ramp{normal, -glm::dot(normal, frame.GetCenter())});
        };
        // Two cuts can only bound half a turn, so a wider sector is drawn as two.
        const float sweep = 360 * fill.amount;
        const float start = fill.reversed ? fill.startAngle - sweep : fill.startAngle;
        // An amount of 0.75 from 0 sweeps 270 degrees, drawn as 0 to 135 and 135 to 270.
        const int sectors = sweep < 170 ? 1 : 2;
        const auto side = [&](int i) { return start + sweep * static_cast<float>(i) / static_cast<float>(sectors); };
        for (int sector = 0; sector < sectors; ++sector) {
            _cuts.insert(_cuts.end(), {clockwiseOf(side(sector)), -clockwiseOf(side(sector + 1))});
            AddBands(shape);
            // Drops this sector's two sides, or they would cut the next one as well.
            _cuts.resize(_cuts.size() - 2);
        }
    }
}

/// Vertex colours can only blend in a straight line, so the shape is split at each inner key of the gradient.
void Batcher2D::AddBands(const Shape2D& shape) {
    const std::size_t otherCuts = _cuts.size();
    for (const Gradient2D::Key& key : _brush.gradient ? _brush.gradient->GetKeys() : std::span<Gradient2D::Key>()) {
        if (key.position <= 0 || key.position >= 1)
            continue;
        const Ramp pastKey{_gradientPosition.slope, _gradientPosition.offset - key.position};
        _cuts.push_back(-pastKey);
        AddCut(shape);
        _cuts.resize(otherCuts);
        // Becomes the lower bound of the next band. Keys at 0.3 and 0.7 give three bands: up to
        // 0.3, from 0.3 to 0.7, and beyond. Each round discards the previous lower bound, so the
        // keys have to come in rising order.
        _cuts.push_back(pastKey);
    }
    AddCut(shape);
    _cuts.resize(otherCuts);
}

void Batcher2D::AddCut(const Shape2D& shape) {
    // With nothing to cut, the shape's vertices stay shared between its triangles and the indices
    // are merely shifted.
    if (_cuts.empty()) {
        const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
        for (const Shape2D::Vertex& vertex : shape.vertices)
            Emit(vertex);
        for (std::uint32_t index : shape.indices)
            _geometry.indices.push_back(first + index);
        return;
    }

    // Each triangle is cut by itself: a convex polygon stays convex under straight cuts, so a fan
    // from its first corner fills it. One cut can leave four corners and thus two triangles.
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        _polygon.assign({shape.vertices[shape.indices[i]], shape.vertices[shape.indices[i + 1]],
                         shape.vertices[shape.indices[i + 2]]});
        for (const Ramp& cut : _cuts)
            CutPolygon(cut);

        const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
        for (const Shape2D::Vertex& vertex : _polygon)
            Emit(vertex);
        for (std::uint32_t corner = 2; corner < _polygon.size(); ++corner)
            _geometry.indices.insert(_geometry.indices.end(), {first, first + corner - 1, first + corner});
    }
}

void Batcher2D::CutPolygon(Ramp cut) {
    const auto isKept = [&](const Shape2D::Vertex& vertex) { return cut(vertex.position) >= 0; };
    // This also returns for a polygon that earlier cuts have emptied, before `back()` is called on
    // it.
    if (std::ranges::all_of(_polygon, isKept))
        return;

    _cutPolygon.clear();
    const Shape2D::Vertex* previous = &_polygon.back();
    for (const Shape2D::Vertex& vertex : _polygon) {
        if (isKept(*previous) != isKept(vertex)) {
            // Always measured from the kept end, so that the two triangles on an edge agree to the last bit.
            const Shape2D::Vertex& kept = isKept(vertex) ? vertex : *previous;
            const Shape2D::Vertex& lost = isKept(vertex) ? *previous : vertex;
            // With 3 at the kept end and -1 at the lost one, t is 3 / 4, where the cut's ramp is
            // zero.
            const float t = cut(kept.position) / (cut(kept.position) - cut(lost.position));
            _cutPolygon.push_back({Math::LerpUnclamped(kept.position, lost.position, t),
                                   Math::LerpUnclamped(kept.uv, lost.uv, t),
                                   Math::LerpUnclamped(kept.color, lost.color, t)});
        }
        if (isKept(vertex))
            _cutPolygon.push_back(vertex);
        previous = &vertex;
    }
    std::swap(_polygon, _cutPolygon);
}

void Batcher2D::Emit(const Shape2D::Vertex& vertex) {
    Vec4 color = vertex.color * Premultiplied(_brush.tint);
    if (_brush.gradient)
        color *= Premultiplied(_brush.gradient->Evaluate(_gradientPosition(vertex.position)));
    // With premultiplied blending, light that covers nothing is simply added.
    if (_brush.additive)
        color.a = 0;
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f); };
    const Pixel bytes(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    _geometry.vertices.push_back({vertex.position, vertex.uv, bytes, _brush.greyscale, _readsCoverage});
}

} // namespace Engine
