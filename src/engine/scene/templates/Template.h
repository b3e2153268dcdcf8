#pragma once

// A tree of nodes and components, authored in XML and named by its path below assets/: "screens/Settings".
//
//     <Node id="ball" position="0 1 0" layer="Ball">     a node; also name, active, rotation, scale
//       <BallView spin="2 4" glow="halo"/>               a component of the node it stands in
//       <Label id="speedText" style="heading"/>          an element: a node with components, styled by the theme
//       <Include template="parts/Halo" id="halo"         another template; attributes override its root's fields,
//                ring.color="gold"/>                     or those of the node with that id inside it
//     </Node>
//
// A component's `Ref` field binds to the node whose id is the field's name, or failing that to a component of its own
// node. An attribute may name another id, "self", "halo.ring" for a node inside an include, or "" for none. The ids
// of an include that has no id of its own can be used as they are.
//
// A field that is too large for an attribute can be a child element: with `<item>` children a list, with attributes an
// object, and otherwise its text. The children of an include go to its node that says slot="true", or else its root.

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace Engine {

struct Blueprint;

class Template : public Asset {
public:
    explicit Template(std::shared_ptr<const Blueprint> blueprint) : _blueprint(std::move(blueprint)) {}

    /// Makes the nodes under `parent`, or at the top of the active scene. `Awake` and `OnEnable` run inside the call,
    /// and every component has been handed over (`MadeComponents`) by the time it returns, even on a node that sleeps.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;
    /// The same, standing at that place in the world from the start.
    Ref<Node> Instantiate(Vec3 position, Quat rotation, const Ref<Node>& parent = nullptr) const;
    /// Makes the nodes apart from any scene, where they sleep until a node adopts them; they are handed over as the
    /// first of them wakes.
    Owned<Node> Build() const;

    /// The class of the root's first component that is a `base`, without instantiating anything.
    std::optional<std::type_index> FindRootComponent(std::type_index base) const;
    const Blueprint& GetBlueprint() const { return *_blueprint; }

private:
    std::shared_ptr<const Blueprint> _blueprint;
};

/// A template whose root has a `T`. As a field it is the template's name, and is checked when it is read.
template <class T>
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(const Template* source) : _template(source) {}

    explicit operator bool() const { return _template != nullptr; }
    const Template& GetTemplate() const { return *Ref{_template}; }
    /// The class of the root's `T`, which may be one derived from it.
    std::type_index GetComponentType() const { return GetTemplate().FindRootComponent(typeid(T)).value(); }

    Ref<T> Instantiate(const Ref<Node>& parent = nullptr) const {
        return GetTemplate().Instantiate(parent)->template GetComponent<T>();
    }
    Ref<T> Instantiate(Vec3 position, Quat rotation, const Ref<Node>& parent = nullptr) const {
        return GetTemplate().Instantiate(position, rotation, parent)->template GetComponent<T>();
    }

    void Read(const Reader& reader) {
        ReadInto(reader, _template);
        if (_template && !_template->FindRootComponent(typeid(T)))
            reader.Fail(fmt::format("the root of '{}' has no {}", reader.AsText(), ShortTypeName(typeid(T))));
    }

    bool operator==(const Prefab&) const = default;

private:
    const Template* _template = nullptr;
};

template <class T>
struct IsPlainValue<Prefab<T>> : std::true_type {};

} // namespace Engine
