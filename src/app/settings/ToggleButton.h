#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Kto::Settings {

/// An on/off switch whose knob slides along a bar.
class ToggleButton : public Component {
public:
    Event<bool> OnToggle;

    void Toggle();
    /// Without raising `OnToggle`.
    void SetValue(bool isOn);

    void Awake() override { _button->OnClick.Subscribe(this, &ToggleButton::Toggle); }

private:
    Ref<ProgressBar> _slider;
    Ref<Button> _button;
    Ref<Label> _stateText;

    DESCRIBE(ToggleButton, (Component), _slider, _button, _stateText)
};

} // namespace Kto::Settings
