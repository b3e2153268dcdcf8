/*
 * Looks up the listed components by class name when the template wakes, and binds each in the
 * scope that OnDestroy empties.
 */
#include "core/injection/AutoBinder.h"

namespace Core {

Ref<Component> AutoBinder::BindInfo::FindComponent() const {
    for (const Owned<Component>& owned : node->GetAllComponents()) {
        // Compares the object's actual class, so the name of a base class finds nothing.
        if (const Component& component = *owned; ShortTypeName(typeid(component)) == type)
            return owned;
    }
    return nullptr;
}

void AutoBinder::BindInfo::OnRead(const Reader& reader) const {
    // Refused here because Awake binds what it finds without a test.
    if (!node || !FindComponent())
        reader.Fail(fmt::format("expected a node that has a component of the type '{}'", type));
}

void AutoBinder::Awake() {
    for (const BindInfo& info : infos)
        _scope.Bind(Binding::OfOwnClass(info.FindComponent(), info.Id));
}

} // namespace Core
