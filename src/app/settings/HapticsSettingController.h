/*
 * Links an on/off switch to the stored vibration setting: each press is stored and applied, and
 * the switch is set from the store whenever the component is enabled.
 */
#pragma once

#include "app/settings/DeviceSettings.h"
#include "app/settings/ToggleButton.h"

namespace Kto::Settings {

/// The switch for vibration.
class HapticsSettingController : public Component {
public:
    void Awake() override { _toggle->OnToggle.Subscribe(this, &DeviceSettings::SetHaptics); }
    void OnEnable() override { _toggle->SetValue(DeviceSettings::HasHaptics()); }

private:
    Ref<ToggleButton> _toggle;

    DESCRIBE(HapticsSettingController, (Component), _toggle)
};

} // namespace Kto::Settings
