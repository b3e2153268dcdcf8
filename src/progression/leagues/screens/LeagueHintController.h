#pragma once

#include "core/audio/AudioData.h"
#include "engine/ui/Ui.h"

namespace Main {

/// Shakes something that is still locked, with a sound, when it is tapped.
class LeagueHintController final : public Component {
public:
    void Play();

    void Awake() override;

private:
    const AudioData* lockedSfx = nullptr;
    /// The press that plays it, when there is one on its node.
    Ref<Button> _button;

    DESCRIBE(LeagueHintController, (Component), lockedSfx)
};

} // namespace Main
