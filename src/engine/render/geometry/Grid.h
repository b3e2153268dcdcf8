#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Adds the triangles of a sheet whose vertices are the last `rows` x `columns` of `vertexCount`, row by row.
inline void AddGridIndices(std::vector<std::uint32_t>& indices, std::size_t vertexCount, std::size_t rows,
                           std::size_t columns) {
    const std::size_t first = vertexCount - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(first + row * columns + column);
            const auto above = static_cast<std::uint32_t>(here + columns);
            indices.insert(indices.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
}

} // namespace Engine
