#pragma once

#include "missions/MissionBase.h"

namespace Missions {

/// A mission that listens to one message of the event bus while it runs, and counts what `Count` makes of it.
template <class Message>
class MessageMission : public MissionBase {
protected:
    /// How much the message adds; nothing when it does not count.
    virtual std::optional<float> Count(const Message& message) const = 0;

private:
    void OnInit() override { _eventBus->template Subscribe<Message>(this, &MessageMission::OnMessage); }
    void OnClear() override { _eventBus->template Unsubscribe<Message>(this, &MessageMission::OnMessage); }

    void OnMessage(const Message& message) {
        if (const std::optional<float> amount = Count(message))
            AddProgress(*amount);
    }
};

/// A new mission of the prototype's kind, with its authored fields copied: `CopyPrototype<Kind,
/// &Kind::chestID>(*this)`.
template <class Kind, auto... Fields>
Owned<MissionBase> CopyPrototype(const Kind& prototype) {
    Owned<Kind> copy = Make<Kind>();
    ((copy.Get()->*Fields = prototype.*Fields), ...);
    return copy;
}

} // namespace Missions
