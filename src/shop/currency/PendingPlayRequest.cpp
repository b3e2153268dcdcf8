/*
 * Queues currency changes and callbacks, then applies the changes and runs the callbacks after
 * them.
 */
#include "shop/currency/PendingPlayRequest.h"

namespace Shop {

void PendingPlayRequest::AddRequest(const CurrencyData* currency, int amount, std::string placement) {
    _requests[currency].push_back({amount, std::move(placement)});
}

void PendingPlayRequest::ProcessAllRequests() {
    // Taken out first, since whoever hears of a change may come back here.
    const auto requests = std::exchange(_requests, {});
    // Whatever is added during the loops lands in the emptied members and waits for the next call,
    // so the containers being walked do not change.
    const auto callbacks = std::exchange(_callbacks, {});
    for (const auto& [currency, changes] : requests) {
        for (const PlayRequest& change : changes)
            _currencySave->ChangeCurrency(currency->Uid, static_cast<float>(change.Amount), change.Placement);
    }
    for (const Callback<>& callback : callbacks)
        callback();
}

void PendingPlayRequest::Reset() {
    _requests.clear();
    _callbacks.clear();
}

} // namespace Shop
