#pragma once

#include "core/audio/AudioData.h"

namespace Core {

/// Plays a sound when the button on its node is clicked.
class AudioButton : public Component {
public:
    const AudioData* clickAudioData = nullptr;

    void Awake() override;

    DESCRIBE(AudioButton, (Component), clickAudioData)
};

} // namespace Core
