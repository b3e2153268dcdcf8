#pragma once

#include "core/toolbox/timing/MainThreadDispatcher.h"

namespace Kto::Toolbox::SceneObjectExtensions {

template <class Nodes>
void SetAllActive(const Nodes& nodes, bool active) {
    for (const auto& node : nodes)
        node->SetActive(active);
}

// A node's look-ups, for any thread. They skip what is switched off.

template <class T>
std::future<Ref<T>> GetComponentInChildrenAsync(Ref<Node> node) {
    return MainThreadDispatcher::ExecuteOnMainThread([node] { return node->GetComponentInChildren<T>(); });
}

} // namespace Kto::Toolbox::SceneObjectExtensions
