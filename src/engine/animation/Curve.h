#pragma once

#include "engine/data/Reader.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A function of one number through keys with tangents, level before the first key and after the last.
///
/// As text, keys are separated by commas: "0 0, 0.2 1, 1 0". A key is `time value`, which runs straight to its
/// neighbours, `time value tangent` or `time value inTangent outTangent`. A lone number is a constant.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    /// Zero everywhere.
    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    static std::optional<Curve> Parse(std::string_view text);
    std::string ToString() const;
    void Read(const Reader& reader);
    Json Write() const { return ToString(); }

    float Evaluate(float time) const;
    const std::vector<Key>& GetKeys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> _keys;
};

} // namespace Engine
