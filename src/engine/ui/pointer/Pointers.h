#pragma once

#include "engine/base/Event.h"
#include "engine/ui/pointer/Pointer.h"

namespace Engine {

/// Hands the fingers and the wheel to the canvases; `System<Pointers>()`.
class Pointers : public Object {
public:
    /// A finger has landed on that node, or on none. Raised after its handlers have heard.
    Event<const Ref<Node>&> OnPressed;

protected:
    void OnMade() override;

private:
    void Press(const Finger& finger);
    void Move(const Finger& finger);
    void Release(const Finger& finger);

    std::map<int, Pointer> _byFinger;
};

} // namespace Engine
