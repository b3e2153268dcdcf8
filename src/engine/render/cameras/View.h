#pragma once

#include "engine/base/Math.h"
#include "engine/data/Describe.h"

namespace Engine {

struct ViewRay {
    Vec3 origin;
    Vec3 direction;
};

struct Lens {
    /// Vertical, in a picture of `fitAspect` or wider.
    float fieldOfView = 45;
    /// Width over height of the picture that the shot was framed in. A narrower one shows more above and below instead
    /// of losing the sides.
    float fitAspect = 9.0f / 16;
    float nearPlane = 0.3f;
    float farPlane = 300;

    /// Half the picture's width and height at a distance of one.
    Vec2 GetHalfExtent(float aspect) const;

    DESCRIBE(Lens, (), fieldOfView, fitAspect, nearPlane, farPlane)
};

/// What a camera sees at one moment, in a picture of some size. Pixels count from the bottom left.
class View {
public:
    View(Vec3 eye, Quat rotation, const Lens& lens, Vec2i pixels);

    Vec3 GetEye() const { return _eye; }
    Quat GetRotation() const { return _rotation; }
    Vec2 GetPixels() const { return _pixels; }
    const Mat4& GetViewProjection() const { return _viewProjection; }

    /// The pixel, and as z the distance in front of the camera: negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    ViewRay ScreenToRay(Vec2 pixel) const;
    /// Whether any of the sphere may be in the picture.
    bool Sees(Vec3 center, float radius) const;
    /// The length that one pixel covers at a distance of one.
    float GetPixelSize() const { return 2 * _halfExtent.y / _pixels.y; }
    float GetPixelSizeAt(Vec3 point) const;

private:
    Vec3 ToLocal(Vec3 point) const { return _toLocal * (point - _eye); }

    Vec3 _eye;
    Quat _rotation;
    glm::mat3 _toLocal;
    Lens _lens;
    Vec2 _pixels;
    Vec2 _halfExtent;
    Mat4 _viewProjection;
};

} // namespace Engine
