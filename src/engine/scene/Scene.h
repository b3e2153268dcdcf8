#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// A tree of nodes that is loaded and unloaded as one.
class Scene : public Object {
public:
    /// `top` is still asleep; `Wake` runs its components' first hooks.
    Scene(std::string name, Owned<Node> top) : _name(std::move(name)), _top(std::move(top)) {}

    const std::string& GetName() const { return _name; }
    /// The hidden node whose children are the scene's top nodes.
    Node& GetTop() const { return *_top; }

    void Wake() {
        _top->_scene = this;
        _top->RefreshActivity();
    }

protected:
    void OnExpire() override { _top.Reset(); }

private:
    std::string _name;
    Owned<Node> _top;
};

} // namespace Engine
