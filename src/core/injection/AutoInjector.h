#pragma once

#include "core/Prelude.h"

namespace Core {

/// Injects the components of a template as it wakes: `<AutoInjector/>` those of its own node, and
/// `<AutoInjector injectedBehaviors="self healthBar"/>` those of the nodes with these ids. List it first, so that
/// their fields are filled by the time of their `Awake`.
class AutoInjector : public Component {
public:
    std::vector<Ref<Node>> injectedBehaviors;

    void Awake() override;

    DESCRIBE(AutoInjector, (Component), injectedBehaviors)
};

} // namespace Core
