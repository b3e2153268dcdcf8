#pragma once

#include "app/Prelude.h"
#include "engine/animation/clips/AnimationClip.h"

namespace Challenges::UI {

/// Sits beside the animator of an entry's state-change overlay and hands its clip events on to the entry, which waits
/// for "End" before it goes on.
class TransitionAnimationListener : public Component {
public:
    Event<const std::string&> OnAnimationTrigger;

    void TriggerAnimationEventListener(const std::string& eventId) { OnAnimationTrigger.Raise(eventId); }

    void Awake() override;

private:
    void OnClipEvent(const AnimationEvent& event);

    DESCRIBE(TransitionAnimationListener, (Component))
};

} // namespace Challenges::UI
