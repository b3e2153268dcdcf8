#pragma once

namespace Engine {

/// Two ends, authored as "2 4", as [2, 4], or as one number for both.
template <class T>
struct Range {
    T min{};
    T max{};

    bool operator==(const Range&) const = default;
};

using FloatRange = Range<float>;
using IntRange = Range<int>;

} // namespace Engine
