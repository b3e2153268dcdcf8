#pragma once

#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"

/// What the views of a match all do. Any sound or effect may have been left out of a template.

namespace Game::Effects {

/// A sound or a haptic pulse.
template <class Feedback>
void Play(const Feedback* feedback) {
    if (feedback)
        feedback->Play();
}

/// A pooled copy there, looking along `forward`.
inline Ref<VfxController> Spawn(const VfxTemplate& effect, Vec3 position, Vec3 forward) {
    const Ref<VfxController> copy = effect.Play(position);
    if (copy)
        copy->GetNode().SetRotation(Math::LookRotation(forward));
    return copy;
}

/// A pooled copy that goes wherever that node goes. One that is `ManualDestroy` stays until it is detached.
inline Ref<VfxController> Attach(const VfxTemplate& effect, Node& parent) {
    const Ref<VfxController> copy = effect.Play(parent.GetPosition());
    if (copy) {
        copy->GetNode().SetParent(&parent);
        copy->GetNode().SetLocalPosition({});
    }
    return copy;
}

/// Gives it back to its pool, if it is there, and forgets it.
inline void Detach(Ref<VfxController>& copy) {
    if (const Ref<VfxController> attached = std::exchange(copy, nullptr))
        attached->Remove();
}

/// Its particles and clips begin again.
inline void Restart(Node& node) {
    node.SetActive(false);
    node.SetActive(true);
}

/// Stretches something that is one unit across over a circle of that radius.
inline void SetGroundRadius(Node& node, float radius) {
    node.SetLocalScale({2 * radius, 1, 2 * radius});
}

} // namespace Game::Effects
