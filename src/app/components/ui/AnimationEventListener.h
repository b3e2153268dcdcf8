#pragma once

#include "app/Prelude.h"
#include "engine/animation/clips/AnimationClip.h"

namespace App {

/// Hands on the clip events named "TriggerEvent", from the animator on its node, by their text:
///
///     "events": [{ "time": 0.4, "name": "TriggerEvent", "text": "Start" }]
class AnimationEventListener : public Component {
public:
    using Handler = Callback<const AnimationEvent&>;

    void Register(const std::string& text, Handler handler) { _events[text].Subscribe(std::move(handler)); }
    /// For the next such event only, and ahead of those who hear every one.
    void RegisterOnce(const std::string& text, Handler handler) { _onceEvents[text].Subscribe(std::move(handler)); }
    /// Ends both kinds of registration that this owner has for the text.
    void Unregister(const std::string& text, const Owner& owner);

    void TriggerEvent(const AnimationEvent& event);

    void Awake() override;

private:
    std::map<std::string, Event<const AnimationEvent&>> _onceEvents;
    std::map<std::string, Event<const AnimationEvent&>> _events;

    DESCRIBE(AnimationEventListener, (Component))
};

} // namespace App
