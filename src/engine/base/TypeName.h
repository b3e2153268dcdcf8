#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// With its namespaces, as in "Game::Agents::AgentController". A pointer type is named as what it points to.
std::string FullTypeName(std::type_index type);
/// Without namespaces or enclosing classes, as in "AgentController".
std::string ShortTypeName(std::type_index type);

} // namespace Engine
