/*
 * Derives the picture's half extent from the lens once, then uses it to build the projection, to
 * map between points and pixels, and to test spheres against the frustum.
 */
#include "engine/render/cameras/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtx/transform.hpp>

namespace Engine {

Vec2 Lens::GetHalfExtent(float aspect) const {
    // With a fit aspect of 0.5625 and a picture of 0.5, the height grows by 1.125, which keeps the
    // width as framed.
    const float height = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, fitAspect / aspect);
    return {height * aspect, height};
}

// At least one pixel each way keeps the aspect from dividing by zero.
View::View(Vec3 eye, Quat rotation, const Lens& lens, Vec2i pixels)
    : _eye(eye),
      _rotation(rotation),
      _toLocal(glm::mat3_cast(glm::inverse(rotation))),
      _lens(lens),
      _pixels(glm::max(pixels, Vec2i(1))),
      _halfExtent(lens.GetHalfExtent(_pixels.x / _pixels.y)) {
    const Vec2 corner = _halfExtent * lens.nearPlane;
    _viewProjection = glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, lens.nearPlane, lens.farPlane) *
                      Mat4(_toLocal) * glm::translate(-eye);
}

Vec3 View::WorldToScreen(Vec3 point) const {
    const Vec3 local = ToLocal(point);
    const Vec2 fromCenter = local.z != 0 ? Vec2(local) / (_halfExtent * local.z) : Vec2(0);
    return {(fromCenter + 1.0f) * _pixels / 2.0f, local.z};
}

ViewRay View::ScreenToRay(Vec2 pixel) const {
    return {_eye, _rotation * glm::normalize(Vec3((pixel / _pixels * 2.0f - 1.0f) * _halfExtent, 1))};
}

bool View::Sees(Vec3 center, float radius) const {
    const Vec3 local = ToLocal(center);
    // The root is the length of a side plane's normal, which makes these true distances and so
    // comparable with the radius.
    const Vec2 beyondSides =
        (glm::abs(Vec2(local)) - _halfExtent * local.z) / glm::sqrt(1.0f + _halfExtent * _halfExtent);
    return std::max({beyondSides.x, beyondSides.y, _lens.nearPlane - local.z, local.z - _lens.farPlane}) <= radius;
}

float View::GetPixelSizeAt(Vec3 point) const {
    // The near plane is the least depth, so points beside or behind the eye still get a positive
    // size.
    return GetPixelSize() * std::max(ToLocal(point).z, _lens.nearPlane);
}

} // namespace Engine
