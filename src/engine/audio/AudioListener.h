#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where 3D sounds are heard from, in place of the main camera. Of several, the one enabled last counts.
class AudioListener : public Component {
public:
    void OnEnable() override { Audio::Get()._listeners.push_back(this); }
    void OnDisable() override { std::erase(Audio::Get()._listeners, this); }

    DESCRIBE(AudioListener, (Component))
};

} // namespace Engine
