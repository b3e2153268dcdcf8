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
    // Tickets pay for challenges, so they mean nothing before those are open. The add button is to lead to the
    // shop's ticket section, which is still to come.
    _visual->SetActive(_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Challenges));
}

void TicketBar::UpdateCurrencyText(float value) {
    _currencyText->SetText(fmt::format("{}/{}", value, _ticketSettingsData->Capacity));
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
