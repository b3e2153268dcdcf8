/*
 * Keeps the switch's state in the slider itself, where 0 is off, and on a click updates the
 * widgets before it raises the event.
 */
#include "app/settings/ToggleButton.h"

namespace Kto::Settings {

void ToggleButton::Toggle() {
    const bool isOn = _slider->GetValue() == 0;
    SetValue(isOn);
    OnToggle.Raise(isOn);
}

void ToggleButton::SetValue(bool isOn) {
    _slider->SetValueWithoutNotify(isOn ? 1 : 0);
    _stateText->SetText(isOn ? "ON" : "OFF");
}

} // namespace Kto::Settings
