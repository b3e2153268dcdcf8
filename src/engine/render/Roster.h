#pragma once

#include "engine/runtime/Runtime.h"

#include <span>
#include <vector>

namespace Engine {

/// The enabled components of one kind, in the order they were enabled. Each adds and removes itself in its hooks.
template <class T>
class Roster : public Object {
public:
    static void Add(T& member) { System<Roster>()._members.push_back(&member); }
    static void Remove(T& member) { std::erase(System<Roster>()._members, &member); }
    /// Good until one is enabled or disabled.
    static std::span<T* const> GetAll() { return System<Roster>()._members; }

    /// Among those that qualify, the one of the highest `priority`, and of several the latest. Null without any.
    template <class Qualifies>
    static T* FindForemost(Qualifies qualifies) {
        T* best = nullptr;
        for (T* member : GetAll()) {
            if (qualifies(*member) && (!best || member->priority >= best->priority))
                best = member;
        }
        return best;
    }

private:
    std::vector<T*> _members;
};

} // namespace Engine
