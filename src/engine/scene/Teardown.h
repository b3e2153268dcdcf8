#pragma once

#include "engine/scene/Node.h"

namespace Engine::Detail {

/// Destroys nodes and components together: first every `OnDisable`, then every `OnDestroy`, and only then do any of
/// them expire. So the last words of one can always reach the others.
class Teardown {
public:
    static void Run(std::vector<Ref<Node>> nodes, const std::vector<Ref<Component>>& components);

private:
    static bool IsTearingDown(const Node& node);
    static void RetireComponentsBelow(const Node& top);
    static void Release(Component& component);
    static void Release(Node& node);
};

} // namespace Engine::Detail
