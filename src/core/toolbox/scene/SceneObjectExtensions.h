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
std::future<Ref<T>> GetComponentAsync(Ref<Node> node) {
    return MainThreadDispatcher::ExecuteOnMainThread([node] { return node->GetComponent<T>(); });
}

template <class T>
std::future<Ref<T>> GetComponentInChildrenAsync(Ref<Node> node) {
    return MainThreadDispatcher::ExecuteOnMainThread([node] { return node->GetComponentInChildren<T>(); });
}

template <class T>
std::future<Ref<T>> GetComponentInParentAsync(Ref<Node> node) {
    return MainThreadDispatcher::ExecuteOnMainThread([node] { return node->GetComponentInParent<T>(Inactive::Skip); });
}

template <class T>
std::future<std::vector<Ref<T>>> GetComponentsAsync(Ref<Node> node) {
    return MainThreadDispatcher::ExecuteOnMainThread([node] { return node->GetComponents<T>(); });
}

template <class T>
std::future<std::vector<Ref<T>>> GetComponentsInChildrenAsync(Ref<Node> node) {
    return MainThreadDispatcher::ExecuteOnMainThread([node] { return node->GetComponentsInChildren<T>(); });
}

template <class T>
std::future<std::vector<Ref<T>>> GetComponentsInParentAsync(Ref<Node> node) {
    return MainThreadDispatcher::ExecuteOnMainThread([node] { return node->GetComponentsInParent<T>(Inactive::Skip); });
}

} // namespace Kto::Toolbox::SceneObjectExtensions
