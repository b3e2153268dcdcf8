#pragma once

#include "engine/assets/Asset.h"
#include "engine/data/Reader.h"

#include <cstdint>

namespace Engine {

/// The names of the layers, 32 at most: layers.json.
struct LayerTable : Asset {
    std::vector<std::string> names;

    DESCRIBE(LayerTable, (Asset), names)
};

/// The group that a node is in for cameras and physics. Nodes begin in the first.
struct Layer {
    int index = 0;

    /// Throws for a name that is not in the table.
    static Layer Named(std::string_view name);

    void Read(const Reader& reader);
    bool operator==(const Layer&) const = default;
};

/// A set of layers, authored as their names. All of them by default.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return ((bits >> layer.index) & 1U) != 0; }

    void Read(const Reader& reader);
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
