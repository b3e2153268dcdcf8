/*
 * Routes the animator's clip events to subscribers by text; without an Animator on the node, Awake
 * subscribes to nothing.
 */
#include "app/components/ui/AnimationEventListener.h"

#include "engine/animation/Animator.h"

namespace App {

void AnimationEventListener::Awake() {
    if (const auto animator = GetNode().GetComponent<Animator>())
        animator->Listen("TriggerEvent", this, &AnimationEventListener::TriggerEvent);
}

void AnimationEventListener::Unregister(const std::string& text, const Owner& owner) {
    _onceEvents[text].Unsubscribe(owner);
    _events[text].Unsubscribe(owner);
}

void AnimationEventListener::TriggerEvent(const AnimationEvent& event) {
    // Emptied before raising, so a handler that registers again waits for the next event.
    std::exchange(_onceEvents[event.text], {}).Raise(event);
    _events[event.text].Raise(event);
}

} // namespace App
