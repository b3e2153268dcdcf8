#pragma once

#include "app/economy/flow/UIFlowPool.h"
#include "app/economy/flow/UIFlowUtilities.h"
#include "core/currency/CurrencyData.h"
#include "core/currency/CurrencySave.h"

namespace App {

class CurrencyBar;

struct CurrencyFlow {
    /// What granted it.
    Ref<Node> element;
    const CurrencyData* currency = nullptr;
    int particleAmount = 0;
    /// Where the icons burst from, in pixels; the element's own place unless given.
    std::optional<Vec3> position;
    /// The icon of the currency's bar unless given.
    Ref<Node> flowTarget;
    /// Takes the icons away and leaves the bars as they are, if it comes before they have been told.
    CancellationToken cancellation;
    Callback<> onCurrencyUpdated;
};

/// Flies a currency to its bar, and has the bars count up as it lands. The caller changes the balance itself, without
/// callbacks:
///
///     _currencySave->ChangeCurrency(gold->Uid, amount, "Chest", false);
///     co_await _flows->DoCurrencyFlow(
///         {.element = card, .currency = gold, .particleAmount = GetFlowAmount(amount, *gold)});
class CurrencyFlowService : public Object {
public:
    /// How many icons stand for an amount of the currency, wherever it flies: from 10 for nothing to 40 for its row's
    /// `FlightAmountForMost` and more.
    static int GetFlowAmount(int rewardAmount, const CurrencyData& currency);
    /// Throws for a currency that has no bar.
    static const UIFlowHandler::Parameters& GetFlowParameters(const CurrencyData& currency);

    /// False if it was cancelled.
    Task<bool> DoCurrencyFlow(CurrencyFlow flow);

    /// Where the flights of the bar's currency end from now on, for as long as the bar is there.
    void SetBar(const Ref<CurrencyBar>& bar);
    /// Absent if no bar is set for it.
    Ref<CurrencyBar> FindBar(std::string_view currencyId) const;

private:
    std::map<std::string, Ref<CurrencyBar>, std::less<>> _bars;

    Inject<UIFlowPool> _uiFlowPool{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<UIFlowUtilities> _uiFlowUtilities{this};
};

} // namespace App
