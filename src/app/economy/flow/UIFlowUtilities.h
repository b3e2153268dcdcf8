#pragma once

#include "app/economy/flow/UIFlowSettingsData.h"
#include "engine/platform/window/Display.h"

namespace App {

/// The timing of flying icons.
class UIFlowUtilities : public Object {
public:
    /// How long a counter at the top of the screen waits for the icons from that element.
    float GetDelayTime(const Node& element) const {
        const float height = element.GetPosition().y / static_cast<float>(System<Display>().GetSize().y);
        return Math::Lerp(_settings->DelayTimeByScreenPos.y, _settings->DelayTimeByScreenPos.x, height);
    }

private:
    Inject<const UIFlowSettingsData> _settings{this};
};

} // namespace App
