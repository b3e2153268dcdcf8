/*
 * Keeps the tree of nodes and carries its changes to their components. Each parent owns its
 * children, so a move is a Detach followed by an Adopt, which sets the parent, invalidates the
 * world pose, works out activity afresh and notifies the new parent's components. Activity is
 * spread over the whole subtree before the affected components are refreshed. GetParent, GetRoot
 * and GetPath pass over the hidden node at the top of a scene.
 */
#include "engine/scene/Node.h"

#include "engine/base/ScopeExit.h"
#include "engine/scene/HierarchyChanges.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Teardown.h"

namespace Engine {
namespace {

std::uint64_t hierarchyChanges = 0;

} // namespace

std::uint64_t Detail::CountHierarchyChanges() {
    return hierarchyChanges;
}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Owned<Node> node = Make<Node>();
    node->name = std::move(name);
    if (parent)
        node->layer = parent->layer;
    // Name and layer are set before this, as the hooks that Adopt runs on the parent may already
    // read them.
    return (parent ? *parent : Scenes::GetActive().GetTop()).Adopt(std::move(node));
}

void Node::Destroy() {
    Scenes::Detail::DestroyLater(this);
}

void Node::DestroyNow() {
    Detail::Teardown::Run({this}, {});
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) == active)
        return;
    RefreshActivity();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::GetParent() const {
    return _parent && !_parent->_scene ? _parent : nullptr;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    Node& newParent = parent ? *parent : GetScene()->GetTop();
    if (&newParent == _parent)
        return;
    // A node moved below itself would close a loop that walks up the parents never leave, and one
    // without a parent has no list to be detached from.
    if (!_parent || newParent.IsBelow(*this))
        throw std::logic_error{fmt::format("'{}' cannot become a child of '{}'", GetPath(), newParent.GetPath())};

    // The local fields are written without invalidating the world pose, so the later lines still
    // read the pose from before the move. Adopt invalidates it afterwards.
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = newParent.GetWorldScale();
        _localPosition = newParent.InverseTransformPoint(GetPosition());
        _localRotation = glm::inverse(newParent.GetRotation()) * GetRotation();
        // An axis that the new parent scales to 0 is divided by 1 instead: a world scale of (2, 2,
        // 2) under (4, 0, 1) becomes a local scale of (0.5, 2, 2).
        _localScale = GetWorldScale() / glm::mix(parentScale, Vec3{1}, glm::equal(parentScale, Vec3{0}));
    }
    Node& oldParent = *_parent;
    // Listed before the move, so that components added by hooks during Adopt are not told of it.
    // Whether each is awake is checked only at the end.
    const auto wereAwake = GetComponentsInChildren<Component>(Inactive::Include);
    newParent.Adopt(Detach());
    oldParent.Notify(&Component::OnChildrenChanged);
    for (const Ref<Component>& component : wereAwake) {
        if (component && component->_isAwake)
            RunGuarded([&] { component->OnParentChanged(); });
    }
}

Node& Node::GetRoot() {
    return _parent && !_parent->_scene ? _parent->GetRoot() : *this;
}

Ref<Scene> Node::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

bool Node::IsBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

std::string Node::GetPath() const {
    return GetParent() ? _parent->GetPath() + "/" + name : name;
}

std::vector<Ref<Node>> Node::ListChildren() const {
    return {_children.begin(), _children.end()};
}

Ref<Node> Node::Find(std::string_view descendantName) const {
    for (const Owned<Node>& child : _children) {
        if (child->name == descendantName)
            return child;
        if (Ref<Node> deeper = child->Find(descendantName))
            return deeper;
    }
    return nullptr;
}

int Node::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &Owned<Node>::Get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    const auto from = _parent->_children.begin() + GetSiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->GetChildCount() - 1);
    if (from == to)
        return;
    // In A B C D, moving index 1 to 3 gives A C D B, and moving index 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _parent->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::Adopt(Owned<Node> child) {
    Node& node = *child;
    const Ref<Node> adopted = child;
    node._parent = this;
    ++hierarchyChanges;
    _children.push_back(std::move(child));
    node.InvalidateWorldPose();
    node.RefreshActivity();
    Notify(&Component::OnChildrenChanged);
    return adopted;
}

void Node::OnExpire() {
    _parent = nullptr;
    ++hierarchyChanges;
    _scene = nullptr;
    _activeInHierarchy = false;
    // Both lists are moved into locals, so the node is already empty while its parts are released.
    // Locals end in reverse order, which lets the children go before the components.
    const auto components = std::exchange(_components, {});
    const auto children = std::exchange(_children, {});
}

void Node::Attach(Owned<Component> component, Overrides overrides) {
    Component& attached = *component;
    attached._node = this;
    attached._overrides = overrides;
    _components.push_back(std::move(component));
    // The component is listed and has its node by now, so its Awake can use GetNode and find it
    // among the node's components.
    attached.Refresh();
}

Owned<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto slot = siblings.begin() + GetSiblingIndex();
    Owned<Node> self = std::move(*slot);
    siblings.erase(slot);
    _parent = nullptr;
    ++hierarchyChanges;
    return self;
}

void Node::RefreshActivity() {
    // The whole tree is switched before any hook runs, so that hooks see it as it will be. Hooks switch other nodes in
    // turn, so the list is a stack of which each call takes the top; it is shared to spare an allocation a call.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    const ScopeExit pop{[first] { affected.resize(first); }};
    SpreadActivity(affected);
    // Goes by index, since a nested call pushes onto the same vector and may move its storage.
    // That call pops its own entries before it returns, which leaves this range intact.
    for (std::size_t i = first, end = affected.size(); i < end; ++i)
        affected[i]->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    // Without a parent only a scene's hidden node can be active, so a tree built apart stays
    // asleep until it is adopted.
    const bool active = _active && !_isTearingDown && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
    // A node whose state stays the same ends the walk there, because its children depend on
    // nothing else above them.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const Owned<Component>& component : _components)
        affected.push_back(component.Get());
    for (const Owned<Node>& child : _children)
        child->SpreadActivity(affected);
}

void Node::Notify(void (Component::*hook)()) {
    // By index, since a hook may add a component.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component* component = _components[i].Get(); component->_isAwake && !component->_isBeingDestroyed)
            RunGuarded([&] { (component->*hook)(); });
    }
}

} // namespace Engine
