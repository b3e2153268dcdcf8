#pragma once

#include "app/Prelude.h"
#include "core/audio/AudioData.h"

namespace Utils {

/// Plays a sound whenever it is switched on.
class PlayAudioDataOnEnable : public Component {
public:
    const AudioData* audioData = nullptr;

    void OnEnable() override {
        if (audioData)
            audioData->Play();
    }

    DESCRIBE(PlayAudioDataOnEnable, (Component), audioData)
};

} // namespace Utils
