/*
 * Sends a burst of pooled icons from an element to a currency's bar and tells the save's listeners
 * when to count. A flight takes its target from the flow or from the bar set earlier, plays a
 * handler, waits out the delay and then announces the change. The handler returns itself to the
 * pool when it stops, independently of the task.
 */
#include "app/economy/flow/CurrencyFlowService.h"

#include "app/economy/CurrencyBar.h"
#include "engine/ui/RectTransform.h"

namespace App {

int CurrencyFlowService::GetFlowAmount(int rewardAmount, const CurrencyData& currency) {
    constexpr float Fewest = 10;
    constexpr float Most = 40;
    // At least 1, so that a row with 0 does not divide by zero.
    const float forMost = static_cast<float>(std::max(currency.FlightAmountForMost, 1));
    // With 1000 for the most, an amount of 250 gives 10 + 30 * 0.25 = 17.5, cut to 17 icons.
    return static_cast<int>(Math::Lerp(Fewest, Most, static_cast<float>(rewardAmount) / forMost));
}

const UIFlowHandler::Parameters& CurrencyFlowService::GetFlowParameters(const CurrencyData& currency) {
    if (!currency.Flight)
        throw std::out_of_range{fmt::format("The currency '{}' has no bar to fly to", currency.Uid)};
    return *currency.Flight;
}

void CurrencyFlowService::SetBar(const Ref<CurrencyBar>& bar) {
    _bars.insert_or_assign(bar->GetCurrency()->Uid, bar);
}

Ref<CurrencyBar> CurrencyFlowService::FindBar(std::string_view currencyId) const {
    const auto bar = _bars.find(currencyId);
    return bar == _bars.end() ? nullptr : bar->second;
}

Task<bool> CurrencyFlowService::DoCurrencyFlow(CurrencyFlow flow) {
    if (!flow.flowTarget) {
        const Ref<CurrencyBar> bar = FindBar(flow.currency->Uid);
        if (!bar)
            throw std::out_of_range{fmt::format("The currency '{}' has no bar to fly to", flow.currency->Uid)};
        flow.flowTarget = bar->GetFlowTarget();
    }
    const float delay = _uiFlowUtilities->GetDelayTime(*flow.element);

    const Ref<UIFlowHandler> handler = _uiFlowPool->Get();
    handler->GetRectTransform().SetScreenPosition(flow.position.value_or(flow.element->GetPosition()));
    handler->PlayFlow(flow.flowTarget, flow.particleAmount, GetFlowParameters(*flow.currency));
    // Once it has landed it may be flying for someone else.
    const auto hasLanded = std::make_shared<bool>(false);
    // The flag is shared because the icons may stop after this task has ended.
    handler->OnStop.Subscribe(_uiFlowPool, [pool = Ref<UIFlowPool>{_uiFlowPool}, handler, hasLanded] {
        *hasLanded = true;
        pool->Return(handler);
    });

    try {
        co_await Wait::Seconds(delay, flow.cancellation);
    } catch (const OperationCancelled&) {
        if (handler && !*hasLanded)
            handler->Stop();
        co_return false;
    }
    // The balance was changed silently beforehand, so this is what starts the bars counting.
    _currencySave->CurrencyChangedCallback(flow.currency->Uid);
    flow.onCurrencyUpdated();
    // This wait takes no token: once the bars are told, a cancellation no longer matters and the
    // result is true.
    co_await Wait::Seconds(delay / 2);
    co_return true;
}

} // namespace App
