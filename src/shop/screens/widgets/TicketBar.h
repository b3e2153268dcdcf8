#pragma once

#include "app/economy/CurrencyBar.h"

namespace App {
class IRoadUnlocks;
}

namespace App {
struct CurrencyDatabase;
}

namespace Shop {

class CurrencyRefillManager;
struct TicketSettingsData;

/// The ticket balance against its cap, and while it is below the cap the time until the next ticket.
class TicketBar : public App::CurrencyBar {
public:
    void OnReady() override;
    void Update() override;

protected:
    void UpdateCurrencyText(float value) override;

private:
    void ShowCountdown(bool visible) const;

    Inject<const TicketSettingsData> _ticketSettingsData{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<CurrencyRefillManager> _currencyRefillManager{this};

    Ref<Label> _remainingTimeText;
    Ref<Node> _timeBanner;
    Ref<Node> _visual;
    Ref<Button> _addButton;

    DESCRIBE(TicketBar, (App::CurrencyBar), _remainingTimeText, _timeBanner, _visual, _addButton)
};

} // namespace Shop
