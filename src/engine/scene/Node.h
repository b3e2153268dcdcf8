#pragma once

#include "engine/base/Math.h"
#include "engine/base/Owned.h"
#include "engine/base/TypeName.h"
#include "engine/data/Codec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <concepts>
#include <string>

namespace Engine {

class Scene;
class Template;

/// Whether a search also looks at nodes that are switched off. The node it starts from is always looked at.
enum class Inactive { Skip, Include };

/// What stays the same when a node changes its parent.
enum class Keep { LocalPose, WorldPose };

namespace Detail {

/// A hook that `T` inherits unchanged is still a member of `Component`, and costs nothing per frame.
template <class T>
concept KeepsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept KeepsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept KeepsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

} // namespace Detail

/// A place in a scene: a transform that owns its components and its children.
class Node final : public Object {
public:
    /// In a template, its id unless it is given a name.
    std::string name;
    Layer layer;

    /// A new, active node under `parent`, or at the top of the active scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

    /// Destroys it, with all below it, at the end of the frame.
    void Destroy();
    /// The same, inside the call.
    void DestroyNow();

    bool IsActive() const { return _active; }
    /// Active, as are all its ancestors.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    /// Absent at the top of a scene.
    Ref<Node> GetParent() const;
    /// An absent parent means the top of the scene it is in. It becomes the last of its new siblings.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::LocalPose);
    /// Its topmost ancestor, or itself.
    Node& GetRoot();
    Ref<Scene> GetScene() const;
    /// True for itself too.
    bool IsBelow(const Node& ancestor) const;
    /// The names from the top of the scene down to it, for messages.
    std::string GetPath() const;

    /// A view of the live list: copy it (`ListChildren`) before adding, moving or destroying at once.
    std::span<const Owned<Node>> GetChildren() const { return _children; }
    std::vector<Ref<Node>> ListChildren() const;
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    Node& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// The first descendant of that name, depth first, active or not.
    Ref<Node> Find(std::string_view descendantName) const;

    int GetSiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Transform

    const Vec3& GetLocalPosition() const { return _localPosition; }
    const Quat& GetLocalRotation() const { return _localRotation; }
    const Vec3& GetLocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 GetPosition() const { return GetWorldMatrix()[3]; }
    Quat GetRotation() const { return GetWorldPose().rotation; }
    /// The product of the scales above it; exact unless a rotation lies between uneven scales.
    Vec3 GetWorldScale() const { return GetWorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 GetForward() const { return GetRotation() * Axis::Forward; }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    const Mat4& GetWorldMatrix() const { return GetWorldPose().matrix; }
    /// From its own space to the world's, and back. An axis that is scaled to nothing maps back to 0.
    Vec3 TransformPoint(Vec3 local) const { return GetWorldMatrix() * Vec4{local, 1}; }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. `T` may be a base class or an interface.

    /// On an active node its `Awake` and `OnEnable` run inside the call.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Owned<T> component = Make<T>(std::forward<Args>(args)...);
        const Ref<T> added = component;
        Attach(std::move(component), FindOverrides<T>());
        return added;
    }

    std::span<const Owned<Component>> GetAllComponents() const { return _components; }

    /// Absent if there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const Owned<Component>& component : _components) {
            if (T* match = dynamic_cast<T*>(component.Get()))
                return {component.GetRef(), match};
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// On itself or else its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        for (const Node* node = this; node; node = node->_parent) {
            if (node != this && inactive == Inactive::Skip && !node->_activeInHierarchy)
                continue;
            if (Ref<T> match = node->GetComponent<T>())
                return match;
        }
        return nullptr;
    }

    /// On itself or else its first descendant, depth first, that has one.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> match = GetComponent<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            if (inactive == Inactive::Include || (*child)->_active)
                match = (*child)->template GetComponentInChildren<T>(inactive);
        }
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        AppendComponents(matches);
        return matches;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const {
        std::vector<Ref<T>> matches;
        for (const Node* node = this; node; node = node->_parent) {
            if (node == this || inactive == Inactive::Include || node->_activeInHierarchy)
                node->AppendComponents(matches);
        }
        return matches;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        ForEachNode([&](const Node& node) { node.AppendComponents(matches); }, inactive);
        return matches;
    }

    /// Visits itself and its descendants, depth first. `visit` must leave the hierarchy as it is.
    template <class Visit>
    void ForEachNode(Visit&& visit, Inactive inactive = Inactive::Include) const {
        visit(const_cast<Node&>(*this));
        for (const Owned<Node>& child : _children) {
            if (inactive == Inactive::Include || child->_active)
                child->ForEachNode(visit, inactive);
        }
    }

    /// Takes in a tree that was built apart from any scene (`Template::Build`), and wakes it if this node is active.
    Ref<Node> Adopt(Owned<Node> child);

protected:
    void OnExpire() override;

private:
    friend Scene;
    friend Detail::Teardown;

    using Overrides = std::array<bool, Detail::UpdateKindCount>;

    /// Where it stands in the world, worked out in one go from its parent's when any part is asked for after a change,
    /// so that asking for a rotation or a scale reads this node alone instead of walking up to the top of the scene.
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    template <class T>
    static constexpr Overrides FindOverrides() {
        return {!Detail::KeepsFixedUpdate<T>, !Detail::KeepsUpdate<T>, !Detail::KeepsLateUpdate<T>};
    }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& matches) const {
        for (const Owned<Component>& component : _components) {
            if (T* match = dynamic_cast<T*>(component.Get()))
                matches.emplace_back(component.GetRef(), match);
        }
    }

    void Attach(Owned<Component> component, Overrides overrides);
    Owned<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    const WorldPose& GetWorldPose() const;
    void InvalidateWorldPose();

    Node* _parent = nullptr;
    /// Set only on the hidden node that holds a scene's top nodes.
    Scene* _scene = nullptr;
    std::vector<Owned<Node>> _children;
    std::vector<Owned<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable WorldPose _worldPose;
    mutable bool _isWorldPoseStale = true;

    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isTearingDown = false;
};

/// In a template, a reference to a node or to one of its components is that node's id.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& ref) {
        ref = nullptr;
        if (reader.IsNothing())
            return;
        if (!reader.GetContext().findNode)
            reader.Fail("only a template can refer to a node");
        Node& node = reader.GetContext().findNode(reader.AsText());
        if constexpr (std::is_same_v<T, Node>)
            ref = &node;
        else
            ref = node.GetComponent<T>();
        if (!ref)
            reader.Fail(fmt::format("found no {} at the id '{}'", ShortTypeName(typeid(T)), reader.AsText()));
    }
};

/// A reference that a template binds only when an attribute names its node.
template <class T>
struct OptionalRef : Ref<T> {
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}

    void Read(const Reader& reader) { ReadInto<Ref<T>>(reader, *this); }
};

} // namespace Engine
