#pragma once

#include "app/features/FeatureData.h"
#include "core/audio/AudioData.h"
#include "core/currency/CurrencyData.h"
#include "core/currency/CurrencySave.h"
#include "engine/ui/Ui.h"

namespace App {
class IRoadUnlocks;
class IShopSections;
} // namespace App

namespace App {

/// The counter of one currency: "screens/parts/CurrencyBar". It counts to each new balance.
class CurrencyBar : public Component, public IInjectionReady {
public:
    /// Shows `currencyOverride` in place of its own, if given.
    virtual void Initialize(const Ref<CurrencySave>& save, const CurrencyData* currencyOverride = nullptr);
    /// Jumps to the balance.
    void Refresh();
    /// Shows an earlier balance, such as the one before a reward whose icons are still in the air; the next change of
    /// the currency counts on from there.
    void HoldAt(float value) {
        StopCounting();
        Show(value);
    }
    /// The currency that it shows when it is given none, for a bar made from a currency's row.
    void SetCurrency(const CurrencyData* currency) { _currencyData = currency; }
    const CurrencyData* GetCurrency() const { return _selectedCurrency ? _selectedCurrency : _currencyData; }
    Ref<Node> GetFlowTarget() const { return &_icon->GetNode(); }
    Button& GetShopButton() const { return *_button; }

    void OnReady() override;
    void OnDisable() override { StopCounting(); }

protected:
    virtual void UpdateCurrencyText(float value);
    /// Opens the shop at the section that sells this bar's currency; nothing while the shop is locked.
    virtual void OpenShopUI();

    const CurrencyData* _currencyData = nullptr;
    Ref<Label> _currencyText;
    Ref<CurrencySave> _currencySave;
    const CurrencyData* _selectedCurrency = nullptr;
    /// The text as it was authored, for a derived bar to use as a format.
    std::string _currencyLabel;

private:
    void OnCurrencyChanged(const std::string& id);
    Routine RefreshAndAnimate();
    void StopCounting();
    void Show(float value);
    void Punch() const;

    Inject<const FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    /// Only the menu has a shop; a bar elsewhere has nowhere to lead.
    Inject<IShopSections> _shopSections{this, WhileBound};

    Ref<Image> _icon;
    Ref<Button> _button;
    const AudioData* _currencyChangeSfx = nullptr;
    const AudioData* _currencyChangeCompleteSfx = nullptr;

    float _currentValue = 0;
    RoutineHandle _countRoutine;

    DESCRIBE(CurrencyBar, (Component), _currencyData, _currencyText, _icon, _button, _currencyChangeSfx,
             _currencyChangeCompleteSfx)
};

} // namespace App
