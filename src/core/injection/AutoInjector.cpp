/*
 * Passes the components of each listed node to the injector, taking its own node when none is
 * listed.
 */
#include "core/injection/AutoInjector.h"

namespace Core {

void AutoInjector::Awake() {
    if (injectedBehaviors.empty())
        injectedBehaviors.emplace_back(&GetNode());
    for (const Ref<Node>& node : injectedBehaviors) {
        for (const Ref<Component>& component : node->GetComponents<Component>())
            InjectionContainer::GetInjector().Inject(component);
    }
}

} // namespace Core
