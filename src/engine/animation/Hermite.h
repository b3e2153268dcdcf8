#pragma once

namespace Engine::Math {

/// The cubic from `from` at t = 0 to `to` at t = 1 that has those tangents at its ends.
template <class T>
T Hermite(const T& from, const T& fromTangent, const T& to, const T& toTangent, float t) {
    const float rest = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + (fromTangent * rest - toTangent * t) * (t * rest);
}

} // namespace Engine::Math
