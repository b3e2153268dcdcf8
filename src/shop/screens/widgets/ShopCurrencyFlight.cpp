/*
 * Runs one currency flight from the granting node to its bar, and reports whether it landed. The
 * flight stops on the caller's token or on the shop's closing, whichever comes first.
 */
#include "shop/screens/widgets/ShopCurrencyFlight.h"

#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "core/currency/CurrencySave.h"
#include "shop/screens/ShopMenuScreen.h"

namespace Shop::UI::ShopCurrencyFlight {

Ref<App::CurrencyBar> FindBar(const Ref<App::CurrencyFlowService>& flows, const CurrencyData& currency) {
    return flows ? flows->FindBar(currency.Uid) : nullptr;
}

Task<bool> Fly(Flight flight, CancellationToken token) {
    const Ref<Core::CurrencySave> save = flight.save;
    const CurrencyData& currency = *flight.currency;
    bool landed = false;
    // Stands before the first return, so that each way out short of a landing, an exception
    // included, still tells the bars.
    const ScopeExit tellBars{[&landed, &currency, save] {
        if (!landed && save)
            save->CurrencyChangedCallback(currency.Uid);
    }};
    const Ref<App::CurrencyFlowService> flows = flight.flows;
    if (!flight.from || !flight.bar || !flows)
        co_return false;

    // A linked source lets the shop's closing cancel this flight without cancelling the caller's
    // own token.
    const CancellationSource cancellation = CancellationSource::LinkedTo({std::move(token)});
    const Owned<Object> watch = Make<Object>();
    if (flight.shop)
        flight.shop->OnClose.Subscribe(watch, [cancellation] { cancellation.Cancel(); });
    // Cancellation and failure both end as false and not as an exception; only a failure is
    // logged.
    try {
        landed = co_await flows->DoCurrencyFlow({.element = flight.from,
                                                 .currency = &currency,
                                                 .particleAmount = flight.particleAmount,
                                                 .flowTarget = flight.bar->GetFlowTarget(),
                                                 .cancellation = cancellation.GetToken()});
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Error("[Shop] The flight of {} to its bar failed: {}", currency.Uid, error.what());
    }
    co_return landed;
}

} // namespace Shop::UI::ShopCurrencyFlight
