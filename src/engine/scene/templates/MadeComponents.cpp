#include "engine/scene/templates/MadeComponents.h"

#include "engine/runtime/Runtime.h"

namespace Engine::Detail {

std::shared_ptr<MadeBatch> MadeBatch::Gather(std::span<Component* const> components) {
    const auto batch = std::make_shared<MadeBatch>();
    for (Component* component : components) {
        batch->_components.emplace_back(component);
        component->_madeBatch = batch;
    }
    return batch;
}

void MadeBatch::HandOver(Component& member) {
    if (const std::shared_ptr<MadeBatch> batch = member._madeBatch)
        batch->HandOverAll();
}

void MadeBatch::Settle(Component& member) {
    if (!std::exchange(member._madeBatch, nullptr))
        return;
    RunGuarded([&] { System<MadeComponents>().OnSettled.Raise(member); });
}

void MadeBatch::Finish(const std::shared_ptr<MadeBatch>& batch) {
    batch->HandOverAll();
    // Those that woke have settled already; a hook may have destroyed others.
    for (const Ref<Component>& component : std::exchange(batch->_components, {})) {
        if (component && component->_madeBatch)
            Settle(*component);
    }
}

void MadeBatch::HandOverAll() {
    // Marked first, so that a hook that wakes one of them hands over nothing a second time.
    if (std::exchange(_isHandedOver, true))
        return;
    // Each in turn, though an earlier one's hooks may have destroyed a later one.
    for (const Ref<Component>& component : std::vector{_components}) {
        if (component)
            RunGuarded([&] { System<MadeComponents>().OnMade.Raise(*component); });
    }
}

} // namespace Engine::Detail
