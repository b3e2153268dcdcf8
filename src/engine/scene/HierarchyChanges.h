#pragma once

#include <cstdint>

namespace Engine::Detail {

/// How many times any node has gained or lost a parent. Nodes move between parents seldom, so whoever has found a node
/// below another can keep that answer for as long as this count stays the same.
std::uint64_t CountHierarchyChanges();

} // namespace Engine::Detail
