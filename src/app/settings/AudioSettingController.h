/*
 * Ties a slider and its percentage label to the stored volume of one mixer channel: a move of the
 * slider is stored and applied first, and both widgets are then redrawn from what was stored.
 */
#pragma once

#include "app/Prelude.h"
#include "app/settings/DeviceSettings.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"

namespace Kto::Settings {

/// The volume slider of one mixer channel.
class AudioSettingController : public Component {
public:
    void SetVolume(float volume) {
        DeviceSettings::SetVolume(*_channelId, volume);
        Show();
    }

    void Awake() override { _slider->OnValueChanged.Subscribe(this, &AudioSettingController::SetVolume); }
    void OnEnable() override { Show(); }

private:
    void Show() const {
        // Without notifying, because a notification would lead back into `SetVolume`, which calls
        // this method.
        _slider->SetValueWithoutNotify(DeviceSettings::GetVolume(*_channelId));
        _valueText->SetText(fmt::format("{}%", Math::RoundToInt(100 * _slider->GetValue())));
    }

    Ref<Slider> _slider;
    Ref<Label> _valueText;
    const MixerChannel* _channelId = nullptr;

    DESCRIBE(AudioSettingController, (Component), _slider, _valueText, _channelId)
};

} // namespace Kto::Settings
