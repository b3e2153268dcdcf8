#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Hands the layers above the engine the components that a template makes, so that they can fill what the template
/// does not: the injector's fields. Each component goes through two steps:
///
/// - `OnMade`, for all the components of one instantiation together, once every field of the template is set: before
///   the first of them has its `Awake`, or as `Template::Instantiate` returns if none has woken;
/// - `OnSettled`, for each, right after its own `Awake` (before `OnEnable`), or as `Instantiate` returns with it still
///   asleep, so that whoever instantiates a template may use what it made.
class MadeComponents : public Object {
public:
    Event<Component&> OnMade;
    Event<Component&> OnSettled;
};

namespace Detail {

/// The components of one instantiation, until each has settled.
class MadeBatch {
public:
    /// Marks them as waiting, each with the whole batch.
    static std::shared_ptr<MadeBatch> Gather(std::span<Component* const> components);
    /// Hands over the batch that the component waits with, if it has not been.
    static void HandOver(Component& member);
    /// After its `Awake`.
    static void Settle(Component& member);
    /// As its `Instantiate` returns: whatever has not been handed over or settled is now.
    static void Finish(const std::shared_ptr<MadeBatch>& batch);

private:
    void HandOverAll();

    std::vector<Ref<Component>> _components;
    bool _isHandedOver = false;
};

} // namespace Detail
} // namespace Engine
