#pragma once

#include "core/currency/CurrencyData.h"
#include "engine/scene/Node.h"

// clang-format off
namespace App { class CurrencyBar; class CurrencyFlowService; }
namespace Core { class CurrencySave; }
namespace Shop::UI { class ShopMenuScreen; }
// clang-format on

/// How the shop flies a currency that the balance already holds from what granted it to its bar.
namespace Shop::UI::ShopCurrencyFlight {

struct Flight {
    /// What granted it: the icons burst from there.
    Ref<Node> from;
    const CurrencyData* currency = nullptr;
    int particleAmount = 0;
    /// Where the icons go.
    Ref<App::CurrencyBar> bar;
    /// Closing it takes the icons away; without one there is nothing to watch.
    Ref<ShopMenuScreen> shop;
    /// The menu's, which flies the icons; without it nothing flies.
    Ref<App::CurrencyFlowService> flows;
    /// Tells the bars when the icons do not land.
    Ref<Core::CurrencySave> save;
};

/// The bar where that currency's flights end; null without the menu's flights, or a bar for it.
Ref<App::CurrencyBar> FindBar(const Ref<App::CurrencyFlowService>& flows, const CurrencyData& currency);

/// True once the currency landed. However the flight ends short of that (the shop closes, `token` is cancelled, the
/// granting node or the bar is gone, something throws), the bars are told at once, so they never show a stale balance.
Task<bool> Fly(Flight flight, CancellationToken token = {});

} // namespace Shop::UI::ShopCurrencyFlight
