#pragma once

#include "core/currency/CurrencyData.h"
#include "core/currency/CurrencySave.h"

namespace Shop {

/// What a match will cost, held back until it really starts so that backing out of it costs nothing.
class IPendingPlayRequest {
public:
    virtual ~IPendingPlayRequest() = default;

    /// A spend is a negative amount. The caller has checked the balance.
    virtual void AddRequest(const CurrencyData* currency, int amount, std::string placement) = 0;
    /// Applies what is queued, once.
    virtual void ProcessAllRequests() = 0;
    /// Drops what is queued.
    virtual void Reset() = 0;
};

class PendingPlayRequest : public Object, public IPendingPlayRequest {
public:
    void AddRequest(const CurrencyData* currency, int amount, std::string placement) override;
    void ProcessAllRequests() override;
    void Reset() override;

    /// Runs after the changes of the next `ProcessAllRequests`.
    void AddCallback(Callback<> callback) { _callbacks.push_back(std::move(callback)); }

private:
    struct PlayRequest {
        int Amount = 0;
        std::string Placement;
    };

    Inject<CurrencySave> _currencySave{this};
    OrderedMap<const CurrencyData*, std::vector<PlayRequest>> _requests;
    std::vector<Callback<>> _callbacks;
};

} // namespace Shop
