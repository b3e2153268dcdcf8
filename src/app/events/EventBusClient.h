#pragma once

#include "app/events/IEventBus.h"

namespace VornGames::EventSystem {

/// A sample to put on any node: on a bus of its own, it logs what a subscription does and does not receive.
class EventBusClient : public Component {
public:
    void Start() override;

private:
    struct EventData {
        std::string Message;
    };

    void PublishEvent() const;
    void SubscribeToEvent();
    void UnsubscribeToEvent();
    void HandleEvent(const EventData& eventData) const;

    Owned<IEventBus> _eventBus;

    DESCRIBE(EventBusClient, (Component))
};

} // namespace VornGames::EventSystem
