#include "shop/screens/widgets/TicketBar.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/IRoadUnlocks.h"
#include "backend/library/session/Session.h"
#include "rewards/kinds/UnlockRewards.h"
#include "shop/currency/CurrencyRefillData.h"
#include "shop/currency/CurrencyRefillManager.h"

namespace Shop {

void TicketBar::OnReady() {
    App::CurrencyBar::OnReady();
    if (_currencySave)
        Refresh();
    // Tickets pay for challenges, so they mean nothing before those are open.
    _visual->SetActive(_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Challenges));
    // The bar's own shop button leads to the ticket section already; an add button of its own does the same.
    if (&*_addButton != &GetShopButton()) {
        _addButton->OnClick.Unsubscribe(this, &TicketBar::OpenShopUI);
        _addButton->OnClick.Subscribe(this, &TicketBar::OpenShopUI);
    }
}

void TicketBar::UpdateCurrencyText(float value) {
    // A bar made on a screen that is still closed shows its balance before it is injected, and its cap from then on.
    _currencyText->SetText(_ticketSettingsData ? fmt::format("{}/{}", value, _ticketSettingsData->Capacity)
                                               : fmt::format("{}", value));
}

void TicketBar::Update() {
    if (!_currencyRefillManager)
        return;
    const CurrencyData& ticket = *_currencyDatabase->Ticket();
    const bool counting = Halyx::Session::GetTime() != 0 && !_currencyRefillManager->IsCurrencyMaxed(ticket);
    ShowCountdown(counting);
    if (counting)
        _remainingTimeText->SetText(_currencyRefillManager->GetRefillTime(ticket));
}

void TicketBar::ShowCountdown(bool visible) const {
    _timeBanner->SetActive(visible);
    _remainingTimeText->GetNode().SetActive(visible);
}

} // namespace Shop
