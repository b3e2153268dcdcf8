#pragma once

#include "engine/scene/Component.h"

namespace Engine::Detail {

/// Calls `Start` and the update hooks of the components that are running, in the order they were enabled.
class ComponentRunner : public Object {
public:
    void Add(Component& component);
    void Remove(Component& component);

protected:
    void OnMade() override;

private:
    void StartNewcomers();
    void Run(UpdateKind kind, void (Component::*hook)());
    void CloseGaps(UpdateKind kind);

    std::vector<Ref<Component>> _newcomers;
    /// A component that stops leaves a null, so that a pass under way is not disturbed.
    std::array<std::vector<Component*>, UpdateKindCount> _running;
};

} // namespace Engine::Detail
