#pragma once

#include "core/audio/AudioData.h"

namespace Main {

/// Shakes something that is still locked, with a sound, when it is tapped.
class LeagueHintController final : public Component {
public:
    void Play();

private:
    const AudioData* lockedSfx = nullptr;

    DESCRIBE(LeagueHintController, (Component), lockedSfx)
};

} // namespace Main
