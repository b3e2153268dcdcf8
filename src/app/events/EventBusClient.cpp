/*
 * Publishes the same message three times around one subscribe and one unsubscribe, so the handler
 * logs once, for the middle publish. Delivery is synchronous, so that log line comes before the
 * one for the unsubscribe.
 */
#include "app/events/EventBusClient.h"

#include "app/events/EventBus.h"

namespace VornGames::EventSystem {

void EventBusClient::Start() {
    // The bus must exist before the first publish, as the other methods dereference it unchecked.
    _eventBus = Make<EventBus>();
    PublishEvent();
    SubscribeToEvent();
    PublishEvent();
    UnsubscribeToEvent();
    PublishEvent();
}

void EventBusClient::PublishEvent() const {
    Log::Info("[EventBusClient] EventData event is publishing...");
    _eventBus->Publish(EventData{"Test message."});
}

void EventBusClient::SubscribeToEvent() {
    Log::Info("[EventBusClient] Subscribe to EventData event.");
    _eventBus->Subscribe<EventData>(this, &EventBusClient::HandleEvent);
}

void EventBusClient::UnsubscribeToEvent() {
    Log::Info("[EventBusClient] Unsubscribe to EventData event.");
    // Has to name the method that was subscribed, because the removal key is made from it.
    _eventBus->Unsubscribe<EventData>(this, &EventBusClient::HandleEvent);
}

void EventBusClient::HandleEvent(const EventData& eventData) const {
    Log::Info("[EventBusClient] Event received with message: {}", eventData.Message);
}

} // namespace VornGames::EventSystem
