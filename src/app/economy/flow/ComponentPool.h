#pragma once

#include "app/Prelude.h"

#include <deque>

namespace App {

enum class ExtendMode { AddSingle, DoubleSize };

/// Keeps a few idle copies of a template under one node, and lets the surplus of a busy moment go.
template <class T>
class ComponentPool : public Object {
public:
    ComponentPool(Prefab<T> source, int initialSize, ExtendMode extendMode, Ref<Node> root)
        : _template(source), _initialSize(initialSize), _extendMode(extendMode), _root(std::move(root)) {}

    /// Active, and still under the pool's node.
    Ref<T> Get() {
        std::erase_if(_pool, [](const Ref<T>& copy) { return !copy; });
        if (_pool.empty())
            Extend(_extendMode == ExtendMode::DoubleSize ? std::max(_initialSize, 1) : 1);
        const Ref<T> copy = _pool.front();
        _pool.pop_front();
        copy->GetNode().SetActive(true);
        return copy;
    }

    void Return(const Ref<T>& copy) {
        Node& node = copy->GetNode();
        if (std::ssize(_pool) > _initialSize)
            return node.Destroy();
        OnReturn(*copy);
        node.SetParent(_root, Keep::WorldPose);
        node.SetActive(false);
        _pool.push_back(copy);
    }

protected:
    void OnMade() override { Extend(_initialSize); }
    virtual void OnReturn(T& /*copy*/) {}

private:
    void Extend(int count) {
        for (int i = 0; i < count; ++i) {
            _pool.push_back(_template.Instantiate(_root));
            _pool.back()->GetNode().SetActive(false);
        }
    }

    Prefab<T> _template;
    int _initialSize;
    ExtendMode _extendMode;
    Ref<Node> _root;
    std::deque<Ref<T>> _pool;
};

} // namespace App
