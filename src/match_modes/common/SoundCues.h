#pragma once

#include "core/audio/AudioData.h"
#include "engine/animation/Animator.h"

namespace Game {

/// Plays a sound at the clip events of that name, from the animator on its node:
///
///     <SoundCues><sounds Slam="match/screens/slam"/></SoundCues>
class SoundCues final : public Component {
public:
    void Awake() override {
        for (const auto& [eventName, sound] : _sounds)
            _animator->Listen(eventName, this, [sound] { sound->Play(); });
    }

private:
    Ref<Animator> _animator;
    OrderedMap<std::string, const AudioData*> _sounds;

    DESCRIBE(SoundCues, (Component), _animator, _sounds)
};

} // namespace Game
