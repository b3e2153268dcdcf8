#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <stdexcept>

namespace Kto::Toolbox {

/// The item with the lowest priority leaves first and, of equals, the newest. It can be walked in that order.
template <class T>
class PriorityQueue {
public:
    /// Throws if it is used after the queue has changed.
    class Enumerator {
    public:
        explicit Enumerator(const PriorityQueue& queue) : _queue(&queue), _version(queue._version) {}

        const T& operator*() const { return GetQueue()._elements[_index].item; }
        void operator++() { ++_index; }
        bool operator==(std::default_sentinel_t) const { return _index == GetQueue()._elements.size(); }

    private:
        const PriorityQueue& GetQueue() const {
            if (_version != _queue->_version)
                throw std::logic_error{"The queue was modified during iteration"};
            return *_queue;
        }

        const PriorityQueue* _queue;
        unsigned _version;
        std::size_t _index = 0;
    };

    int GetCount() const { return static_cast<int>(_elements.size()); }

    void Enqueue(T item, double priorityValue) {
        const auto place = std::ranges::lower_bound(_elements, priorityValue, {}, &Element::priority);
        _elements.insert(place, {std::move(item), priorityValue});
        ++_version;
    }

    T Dequeue() {
        ThrowIfEmpty();
        T item = std::move(_elements.front().item);
        _elements.pop_front();
        ++_version;
        return item;
    }

    const T& Peek() const {
        ThrowIfEmpty();
        return _elements.front().item;
    }

    Enumerator begin() const { return Enumerator{*this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    struct Element {
        T item;
        double priority;
    };

    void ThrowIfEmpty() const {
        if (_elements.empty())
            throw std::logic_error{"The queue is empty"};
    }

    std::deque<Element> _elements;
    unsigned _version = 0;
};

} // namespace Kto::Toolbox
