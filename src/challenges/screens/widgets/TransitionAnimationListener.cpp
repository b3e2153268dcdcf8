#include "challenges/screens/widgets/TransitionAnimationListener.h"

#include "engine/animation/Animator.h"

namespace Challenges::UI {

void TransitionAnimationListener::Awake() {
    if (const Ref<Animator> animator = GetNode().GetComponent<Animator>())
        animator->OnEvent.Subscribe(this, &TransitionAnimationListener::OnClipEvent);
    else
        Log::Error("{}: a transition listener needs an animator beside it", GetNode().GetPath());
}

// Clips name their events plainly ("End"), so the name is the id.
void TransitionAnimationListener::OnClipEvent(const AnimationEvent& event) {
    TriggerAnimationEventListener(event.name);
}

} // namespace Challenges::UI
