/*
 * Keeps one list of running components for each update hook and walks it when the matching phase
 * is raised. Components may come and go during a walk: a newcomer lands beyond the count taken at
 * its start, and a leaver's slot turns null. The gaps are closed before the next walk of that
 * list.
 */
#include "engine/scene/ComponentRunner.h"

#include "engine/runtime/FrameLoop.h"

namespace Engine::Detail {

void ComponentRunner::Add(Component& component) {
    if (!component._hasStarted)
        _newcomers.emplace_back(&component);
    for (std::size_t kind = 0; kind < UpdateKindCount; ++kind) {
        if (component._overrides[kind]) {
            // The slot lets Remove clear the entry without a search, and holds until CloseGaps
            // renumbers the list.
            component._updateSlots[kind] = _running[kind].size();
            _running[kind].push_back(&component);
        }
    }
}

void ComponentRunner::Remove(Component& component) {
    for (std::size_t kind = 0; kind < UpdateKindCount; ++kind) {
        if (component._overrides[kind])
            _running[kind][component._updateSlots[kind]] = nullptr;
    }
}

void ComponentRunner::OnMade() {
    FrameLoop::On(Phase::FixedUpdate).Subscribe(this, [this] { Run(EachFixedStep, &Component::FixedUpdate); });
    FrameLoop::On(Phase::Update).Subscribe(this, [this] { Run(EachFrame, &Component::Update); });
    FrameLoop::On(Phase::LateUpdate).Subscribe(this, [this] { Run(LateEachFrame, &Component::LateUpdate); });
}

void ComponentRunner::StartNewcomers() {
    // A Start may enable more components, which lengthens the list.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        // One that was disabled before its Start is passed over, and Add lists it again when it is
        // next enabled.
        if (component && component->_isRunning && !std::exchange(component->_hasStarted, true))
            RunGuarded([component] { component->Start(); });
    }
    _newcomers.clear();
}

void ComponentRunner::Run(UpdateKind kind, void (Component::*hook)()) {
    // Starts run before the count is taken, so a component that one of them enables gets its own
    // Start and then its hook in this same pass.
    StartNewcomers();
    CloseGaps(kind);
    const auto& running = _running[kind];
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (Component* component = running[i])
            RunGuarded([component, hook] { (component->*hook)(); });
    }
}

void ComponentRunner::CloseGaps(UpdateKind kind) {
    auto& running = _running[kind];
    if (std::erase(running, nullptr) == 0)
        return;
    for (std::size_t i = 0; i < running.size(); ++i)
        running[i]->_updateSlots[kind] = i;
}

} // namespace Engine::Detail
