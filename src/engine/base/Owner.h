#pragma once

#include "engine/base/Owned.h"

namespace Engine {

/// The object that a stored callback lives and dies with. Pass `this`, a `Ref` or an `Owned`.
class Owner {
public:
    /// Nobody: never alive.
    Owner() = default;
    template <class T>
    Owner(T* object) : _life(Detail::FindLife(object)) {}
    template <class T>
    Owner(const Ref<T>& object) : _life(object._life) {}
    template <class T>
    Owner(const Owned<T>& object) : Owner(object.GetRef()) {}

    /// Never ends. For callbacks that use nothing but what they hold by value.
    static Owner Process() {
        static const Object process;
        return &process;
    }

    bool IsAlive() const { return _life && _life->object; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<Detail::Life> _life;
};

} // namespace Engine
