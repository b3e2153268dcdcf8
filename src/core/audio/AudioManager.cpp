/*
 * Takes a controller from the pool for each sound, and gets it back through OnComplete once it is
 * silent. Looped sounds are also listed by their data, so that Stop can find them.
 */
#include "core/audio/AudioManager.h"

#include "engine/scene/Scenes.h"

namespace Core {

void AudioManager::Play(const AudioData& data, Vec3 position) {
    const Ref<AudioController> controller = _pool.Get();
    controller->GetNode().SetActive(true);
    controller->GetNode().SetPosition(position);
    controller->Play(data);
    // The key is the address of the data, so Stop must be given the same object.
    if (data.Looped)
        _loopedAudio[&data].push_back(controller);
}

void AudioManager::Stop(const AudioData& data, bool fadeOut) {
    for (const Ref<AudioController>& controller : _loopedAudio.GetOr(&data, {})) {
        if (controller)
            controller->Stop(fadeOut ? data.FadeOutTime : 0);
    }
    // Forgotten at once, even while fading: the controllers go back to the pool and may soon play
    // something else.
    _loopedAudio.Remove(&data);
}

void AudioManager::Reserve(int voices) {
    // All are taken before the first goes back; otherwise the pool could hand out the same one
    // each time and make no more voices.
    std::vector<Ref<AudioController>> taken;
    for (int i = 0; i < voices; ++i)
        taken.push_back(_pool.Get());
    for (const Ref<AudioController>& controller : taken)
        Recycle(*controller);
}

Ref<AudioController> AudioManager::CreateController() {
    if (!_root)
        _root = Node::Create("AudioManager", &Scenes::GetPersistent().GetTop());
    const Ref<AudioController> controller = Node::Create("AudioController", _root)->AddComponent<AudioController>();
    controller->OnComplete.Subscribe(this, &AudioManager::Recycle);
    return controller;
}

void AudioManager::Recycle(AudioController& controller) {
    // Switched off so that its Update does not raise OnComplete again and pool it twice.
    controller.GetNode().SetActive(false);
    _pool.Pool(&controller);
}

} // namespace Core
