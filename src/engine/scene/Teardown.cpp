/*
 * Takes a batch of nodes and components through marking, deactivating, retiring and releasing,
 * finishing each step for the whole batch before the next. Hooks may start a nested `Run`, so the
 * marks on the nodes tell it what an outer one already has in hand.
 */
#include "engine/scene/Teardown.h"

namespace Engine::Detail {

void Teardown::Run(std::vector<Ref<Node>> nodes, const std::vector<Ref<Component>>& components) {
    // A node below one that is being torn down is dropped as well, since it goes with that
    // ancestor.
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node || IsTearingDown(*node); });
    // A hook can destroy any of the others at once, hence the checks.
    const auto forEach = [](const auto& batch, const auto& step) {
        for (const auto& each : batch) {
            if (each)
                step(*each);
        }
    };

    forEach(nodes, [](Node& node) { node._isTearingDown = true; });
    forEach(nodes, [](Node& node) { node.RefreshActivity(); });
    forEach(components, [](Component& component) { component.Stop(); });

    forEach(nodes, RetireComponentsBelow);
    forEach(components, [](Component& component) { component.Retire(); });

    forEach(components, [](Component& component) { Release(component); });
    forEach(nodes, [](Node& node) { Release(node); });
}

bool Teardown::IsTearingDown(const Node& node) {
    return node._isTearingDown || (node._parent && IsTearingDown(*node._parent));
}

void Teardown::RetireComponentsBelow(const Node& top) {
    // An OnDestroy may rescue a child, by handing it back to its pool, or bring one in.
    for (bool anyRetired = true; std::exchange(anyRetired, false);) {
        for (const Ref<Component>& component : top.GetComponentsInChildren<Component>(Inactive::Include)) {
            // The list was taken before the pass began, so each entry is checked again: a hook may
            // have destroyed, retired or moved it since.
            if (component && !component->_isRetired && component->GetNode().IsBelow(top)) {
                component->Retire();
                anyRetired = true;
            }
        }
    }
}

void Teardown::Release(Component& component) {
    auto& siblings = component.GetNode()._components;
    const auto slot = std::ranges::find(siblings, &component, &Owned<Component>::Get);
    // Taken out of its slot first, so that the component expires on return, when `siblings` is
    // whole again.
    const Owned<Component> last = std::move(*slot);
    siblings.erase(slot);
}

void Teardown::Release(Node& node) {
    // A node without a parent, such as a scene's top, is left to its owner.
    if (Node* parent = node._parent) {
        node.Detach();
        parent->Notify(&Component::OnChildrenChanged);
    }
}

} // namespace Engine::Detail
