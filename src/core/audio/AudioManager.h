#pragma once

#include "core/audio/AudioController.h"
#include "core/toolbox/pools/GenericPool.h"

namespace Core {

/// Plays every `AudioData`, on pooled nodes that outlive scenes; `System<AudioManager>()`.
class AudioManager : public Object {
public:
    void Play(const AudioData& data, Vec3 position);
    void Stop(const AudioData& data, bool fadeOut);
    /// Makes sure that so many sounds can play at once without a new voice being made while they do: for a screen
    /// that must not allocate while it runs, such as a turning wheel that clicks.
    void Reserve(int voices);

    /// Runs the action, dropping every sound that it asks for: for an effect shown over and over, which is to be heard
    /// only the first time.
    template <class Action>
    void Hushed(Action&& action) {
        ++_hushes;
        const ScopeExit done{[this] { --_hushes; }};
        std::forward<Action>(action)();
    }
    bool IsHushed() const { return _hushes > 0; }

private:
    Ref<AudioController> CreateController();
    void Recycle(AudioController& controller);

    Ref<Node> _root;
    GenericPool<Ref<AudioController>> _pool{[this] { return CreateController(); }};
    OrderedMap<const AudioData*, std::vector<Ref<AudioController>>> _loopedAudio;
    int _hushes = 0;
};

} // namespace Core
