/*
 * Changes the toggle's state in two stages: Set applies the group's rules, then Apply stores the
 * value, swaps the views and raises the event.
 */
#include "engine/ui/controls/Toggle.h"

namespace Engine {

void Toggle::Awake() {
    Show();
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on)
        return;
    const Ref<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>();
    if (group && !on && !group->allowSwitchOff)
        return;
    if (group && on) {
        // The others go off through Apply, because Set would refuse while allowSwitchOff is false.
        // Toggles that answer to a nested group are passed over.
        for (const Ref<Toggle>& other : group->GetNode().GetComponentsInChildren<Toggle>(Inactive::Include)) {
            if (other && other->GetNode().GetComponentInParent<ToggleGroup>() == group)
                other->Apply(false, notify);
        }
    }
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    if (std::exchange(_isOn, on) == on)
        return;
    Show();
    if (notify)
        OnValueChanged.Raise(on);
}

void Toggle::Show() const {
    if (_onView)
        _onView->SetActive(_isOn);
    if (_offView)
        _offView->SetActive(!_isOn);
}

} // namespace Engine
