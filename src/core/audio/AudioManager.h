#pragma once

#include "core/audio/AudioController.h"
#include "core/toolbox/pools/GenericPool.h"

namespace Core {

/// Plays every `AudioData`, on pooled nodes that outlive scenes; `System<AudioManager>()`.
class AudioManager : public Object {
public:
    void Play(const AudioData& data, Vec3 position);
    void Stop(const AudioData& data, bool fadeOut);

private:
    Ref<AudioController> CreateController();
    void Recycle(AudioController& controller);

    Ref<Node> _root;
    GenericPool<Ref<AudioController>> _pool{[this] { return CreateController(); }};
    OrderedMap<const AudioData*, std::vector<Ref<AudioController>>> _loopedAudio;
};

} // namespace Core
