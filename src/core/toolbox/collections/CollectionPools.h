#pragma once

// Short-lived collections that keep their memory from one use to the next, for code that runs every frame:
//
//     auto candidates = ListPool::Get<Ref<AgentController>>();

#include "core/toolbox/collections/DictionaryExtensions.h"

#include <queue>
#include <ranges>
#include <stack>
#include <unordered_set>

namespace Kto::Toolbox {

/// An ordinary collection that begins empty, on the memory of the last one of its type to go out of scope. Each thread
/// has pools of its own.
template <class Collection>
class [[nodiscard]] Pooled : public Collection {
public:
    Pooled() : Collection(Take()) {}
    Pooled(Pooled&& other) noexcept : Pooled(static_cast<Collection&&>(other), std::exchange(other._isOut, false)) {}
    Pooled& operator=(Pooled&&) = delete;

    ~Pooled() {
        if (!_isOut)
            return;
        if constexpr (requires { this->clear(); }) {
            this->clear();
        } else {
            while (!this->empty())
                this->pop();
        }
        GetIdle().push_back(std::move(*this));
    }

private:
    Pooled(Collection&& items, bool isOut) noexcept : Collection(std::move(items)), _isOut(isOut) {}

    static std::vector<Collection>& GetIdle() {
        thread_local std::vector<Collection> idle;
        return idle;
    }

    static Collection Take() {
        if (GetIdle().empty())
            return {};
        Collection latest = std::move(GetIdle().back());
        GetIdle().pop_back();
        return latest;
    }

    bool _isOut = true;
};

namespace ListPool {

template <class T>
Pooled<std::vector<T>> Get() {
    return {};
}

template <std::ranges::range Content>
auto Get(const Content& content) {
    auto list = Get<std::ranges::range_value_t<Content>>();
    list.assign(std::ranges::begin(content), std::ranges::end(content));
    return list;
}

} // namespace ListPool

namespace HashSetPool {

template <class T>
Pooled<std::unordered_set<T>> Get() {
    return {};
}

template <std::ranges::range Content>
auto Get(const Content& content) {
    auto set = Get<std::ranges::range_value_t<Content>>();
    set.insert(std::ranges::begin(content), std::ranges::end(content));
    return set;
}

} // namespace HashSetPool

namespace StackPool {

template <class T>
Pooled<std::stack<T, std::vector<T>>> Get() {
    return {};
}

} // namespace StackPool

namespace QueuePool {

template <class T>
Pooled<std::queue<T>> Get() {
    return {};
}

} // namespace QueuePool

/// Despite its name this gives first-in-first-out queues, which have nothing to do with `PriorityQueue`.
namespace PriorityQueuePool = QueuePool;

namespace DictionaryPool {

template <class Key, class Value>
Pooled<OrderedMap<Key, Value>> Get() {
    return {};
}

/// Throws if the content repeats a key.
template <std::ranges::range Content, class Entry = std::ranges::range_value_t<Content>>
auto Get(const Content& content) {
    auto map = Get<std::remove_const_t<std::tuple_element_t<0, Entry>>, std::tuple_element_t<1, Entry>>();
    DictionaryExtensions::AddRange(map, content);
    return map;
}

} // namespace DictionaryPool
} // namespace Kto::Toolbox
