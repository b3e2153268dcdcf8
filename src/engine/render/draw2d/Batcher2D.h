#pragma once

#include "engine/render/draw2d/Affine2.h"
#include "engine/render/draw2d/Geometry2D.h"
#include "engine/render/draw2d/Shape2D.h"
#include "engine/render/draw2d/Shapes.h"

#include <span>
#include <vector>

namespace Engine {

/// The back half of a `DrawList2D`: transforms shapes, cuts them to clip and fill, colours them and joins them into
/// batches.
class Batcher2D {
public:
    /// Shapes wholly outside `visiblePixels` are dropped.
    void Reset(const Rect& visiblePixels);

    void SetTransform(const Affine2& localToPixels) { _transform = localToPixels; }
    const Affine2& GetTransform() const { return _transform; }
    void SetBrush(const Brush& brush) { _brush = brush; }
    const Brush& GetBrush() const { return _brush; }

    void PushClip(const Rect& rect, float radius);
    void PopClip();
    bool IsVisible(const Rect& rect) const;

    /// `frame` is the rectangle that the brush's gradient and fill span. The shape is used up.
    void Add(Shape2D& shape, const Rect& frame, Surface2D surface);

    const Geometry2D& GetGeometry() const { return _geometry; }

private:
    /// A linear function of the plane. As a cut, it keeps the side where it is not negative.
    struct Ramp {
        Vec2 slope;
        float offset = 0;

        float operator()(Vec2 point) const { return glm::dot(slope, point) + offset; }
        Ramp operator-() const { return {-slope, -offset}; }
    };

    struct Clip {
        /// In pixels, and within the enclosing clip's.
        Rect bounds;
        /// How many of `_clipEdges` belong to this clip and those around it.
        std::size_t edgeCount = 0;
    };

    static Ramp GradientRamp(const Gradient2D& gradient, const Rect& frame);
    Ramp ToPixels(Ramp local) const;
    Rect ToPixels(const Rect& local) const;
    void ChooseBatch(Surface2D surface, const Rect& bounds);
    /// Gives the batch the surface's page if it has no page of that kind yet; false if it has another.
    static bool JoinsPages(Geometry2D::Batch& batch, Surface2D surface);
    void ReadFrom(const Geometry2D::Batch& batch, Surface2D surface);
    void AddFilled(const Shape2D& shape, const Rect& frame);
    void AddBands(const Shape2D& shape);
    void AddCut(const Shape2D& shape);
    void CutPolygon(Ramp cut);
    void Emit(const Shape2D::Vertex& vertex);

    Geometry2D _geometry;
    Affine2 _transform;
    Brush _brush;
    std::vector<Clip> _clips{1};
    std::vector<Ramp> _clipEdges;

    // The working state of one `Add`.
    std::vector<Ramp> _cuts;
    Ramp _gradientPosition;
    std::vector<Shape2D::Vertex> _polygon;
    std::vector<Shape2D::Vertex> _cutPolygon;
    std::uint8_t _readsCoverage = 0;
};

} // namespace Engine
