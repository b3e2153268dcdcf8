#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

#include <deque>
#include <functional>
#include <map>

namespace Engine {

/// Something about a node or its components that clips can key by name.
struct AnimatedProperty {
    /// What a key does to the value that the property had before any clip touched it.
    enum class Mix { Replace, Offset, Factor, Turn };

    /// One class that has the property. Values travel as up to four numbers.
    struct Access {
        Ref<Object> (*find)(Node&);
        std::function<Vec4(Object&)> get;
        std::function<void(Object&, Vec4)> set;
    };

    int width = 1;
    Mix mix = Mix::Replace;
    /// The latest comes first.
    std::deque<Access> accesses;
};

/// The properties that clips may name. A folder adds its own where it registers its types:
///
///     System<AnimatedProperties>().Add<Image>("fill", &Image::GetFill, &Image::SetFill);
///     System<AnimatedProperties>().Add("alpha", &Group::alpha);
///
/// Several classes may share a name, with the same type and mix; on a node that has more than one of them, the class
/// added last is animated. Values are bool, float, Vec2, Vec3, Color or Quat.
class AnimatedProperties : public Object {
public:
    using Mix = AnimatedProperty::Mix;

    template <class Holder, class Get, class Set>
    void Add(const std::string& name, Get get, Set set, Mix mix = Mix::Replace) {
        using T = std::remove_cvref_t<std::invoke_result_t<Get, Holder&>>;
        AddAccess(name, Width<T>, mix,
                  {FindOn<Holder>,
                   [get](Object& holder) { return Pack(std::invoke(get, static_cast<Holder&>(holder))); },
                   [set](Object& holder, Vec4 v) { std::invoke(set, static_cast<Holder&>(holder), Unpack<T>(v)); }});
    }

    template <class Holder, class T>
    void Add(const std::string& name, T Holder::* field, Mix mix = Mix::Replace) {
        Add<Holder>(name, field, [field](Holder& holder, T value) { holder.*field = value; }, mix);
    }

    const AnimatedProperty* Find(std::string_view name) const;

    static Vec4 Pack(float value) { return Vec4{value}; }
    static Vec4 Pack(bool value) { return Vec4{value ? 1.0f : 0.0f}; }
    static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Pack(Vec3 value) { return {value, 0}; }
    static Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
    static Vec4 Pack(Quat value) { return {value.x, value.y, value.z, value.w}; }

    template <class T>
    static T Unpack(Vec4 value) {
        if constexpr (std::is_same_v<T, bool>)
            return value.x >= 0.5f;
        else if constexpr (std::is_same_v<T, float>)
            return value.x;
        else if constexpr (std::is_same_v<T, Color>)
            return {value.x, value.y, value.z, value.w};
        else if constexpr (std::is_same_v<T, Quat>)
            return {value.w, value.x, value.y, value.z};
        else
            return T{value};
    }

protected:
    void OnMade() override;

private:
    /// Rotations are keyed as three angles.
    template <class T>
    static constexpr int Width = std::is_same_v<T, Quat> ? 3 : std::max<int>(1, sizeof(T) / sizeof(float));

    template <class Holder>
    static Ref<Object> FindOn(Node& node) {
        if constexpr (std::is_same_v<Holder, Node>)
            return &node;
        else
            return node.GetComponent<Holder>();
    }

    void AddAccess(const std::string& name, int width, Mix mix, AnimatedProperty::Access access);

    std::map<std::string, AnimatedProperty, std::less<>> _properties;
};

} // namespace Engine
