#pragma once

#include "core/audio/AudioData.h"

namespace Game {

/// The sound of an arena, which plays from when that is made until the match is over.
class EnvironmentViewController final : public Component {
public:
    void StopAmbienceSfx() const {
        if (_ambienceSfx)
            _ambienceSfx->Stop();
    }

    void Awake() override {
        if (_ambienceSfx)
            _ambienceSfx->Play();
    }

    /// A looped sound would outlive a scene that is left before its match has ended.
    void OnDestroy() override { StopAmbienceSfx(); }

private:
    const AudioData* _ambienceSfx = nullptr;

    DESCRIBE(EnvironmentViewController, (Component), _ambienceSfx)
};

} // namespace Game
