/*
 * Drops the host's port bindings as it goes, and destroys a hidden button while its map entry
 * stays, which is what makes a later `MakeButton` for that event return null.
 */
#include "content/liveops/screens/LiveEventButtonHost.h"

namespace Content::LiveOps {

void LiveEventButtonHost::OnDestroy() {
    _bindings.UnbindAll();
}

void LiveEventButtonHost::HideButton(std::string_view eventId) {
    if (const Ref<Node> button = FindButtonNode(eventId))
        button->Destroy();
}

Ref<Node> LiveEventButtonHost::FindButtonNode(std::string_view eventId) const {
    const auto found = _buttons.find(eventId);
    return found == _buttons.end() ? nullptr : found->second;
}

} // namespace Content::LiveOps
