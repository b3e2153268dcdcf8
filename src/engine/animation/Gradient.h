#pragma once

#include "engine/base/Color.h"
#include "engine/data/Reader.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Colours blended along 0..1.
///
/// As text, keys are separated by commas: "0 #fff, 0.2 gold, 1 #f000". Colours without times are spread evenly.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    /// White everywhere.
    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : Gradient(std::vector(keys)) {}
    explicit Gradient(std::vector<Key> keys);

    static std::optional<Gradient> Parse(std::string_view text);
    std::string ToString() const;
    void Read(const Reader& reader);
    Json Write() const { return ToString(); }

    Color Evaluate(float time) const;
    const std::vector<Key>& GetKeys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> _keys;
};

} // namespace Engine
