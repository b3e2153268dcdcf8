/*
 * Builds a console page that triggers a toast, unlock screens and a flight of gold in the open
 * scene. The flight changes the real balance in the save, and the bars learn of it only through
 * the flow service.
 */
#include "app/debug/DebugScreenOptions.h"

#include "app/economy/CurrencyBar.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "app/unlocks/CurrencyUnlockedScreen.h"
#include "app/unlocks/FeatureUnlockedScreen.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"

namespace App {

namespace {

// Looked up anew at each press, so the page holds no frame of its own.
Ref<UIFrame> GetFrame() {
    return InjectionContainer::GetInjector().Get<UIFrame>();
}

} // namespace

void DebugScreenOptions::OnReady() {
    DebugPage page{"Screens"};
    page.AddAction("Toast", [this] { _toastFeedback->Show("Not enough gems!"); });
    page.AddAction("FeatureUnlocked", [this] { GetFrame()->Open<FeatureUnlockedScreen>(_featureDatabase->Gear); });
    page.AddAction("CurrencyUnlocked", [] {
        GetFrame()->Open<CurrencyUnlockedScreen>(CurrencyRewardData::Dynamic(&Assets::Get<CurrencyData>("ticket"), 5));
    });
    page.AddAction("CurrencyFlow", [this] { FlyGold(); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugScreenOptions::FlyGold() {
    // Made at the first flight and kept for later ones. `Inject` has to run before use, as it
    // fills in the pool, save and timing that the service needs.
    if (!_flows) {
        _flows = Make<CurrencyFlowService>();
        InjectionContainer::GetInjector().Inject(_flows);
    }
    for (const Ref<CurrencyBar>& bar : Scenes::FindAll<CurrencyBar>()) {
        // Jumps the bar to the balance before the gold is added, so that there is a difference
        // left to count.
        bar->Initialize(_currencySave);
        _flows->SetBar(bar);
    }

    const CurrencyData* gold = &Assets::Get<CurrencyData>("gold");
    constexpr int Amount = 250;
    _currencySave->ChangeCurrency(gold->Uid, Amount, "Debug", false);
    // From the middle of the screen, where a reward card would be.
    _flows
        ->DoCurrencyFlow({.element = &GetFrame()->GetCanvasRoot(),
                          .currency = gold,
                          .particleAmount = CurrencyFlowService::GetFlowAmount(Amount, *gold)})
        .Forget();
}

} // namespace App
