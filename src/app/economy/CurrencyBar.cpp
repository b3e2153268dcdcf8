/*
 * Shows one currency's balance as a label that counts to each new value and leads to the shop.
 * `Initialize` has to come first, as it sets the save and the currency that the rest reads. A
 * change in the save then starts a routine that counts from the number on show. `Refresh` and
 * `HoldAt` stop that routine and set a number at once.
 */
#include "app/economy/CurrencyBar.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/features/IShopSections.h"
#include "engine/tween/Tweens.h"

namespace App {

namespace {

constexpr float LargestShown = 100'000'000;

/// The shop sells only these.
ShopSection GetSectionSelling(const CurrencyData& currency) {
    if (currency.Uid == CurrencyDatabase::GoldId)
        return ShopSection::Gold;
    if (currency.Uid == CurrencyDatabase::GemId)
        return ShopSection::Gem;
    if (currency.Uid == CurrencyDatabase::TicketId)
        return ShopSection::Ticket;
    throw std::out_of_range{fmt::format("Currency not supported (currencyData '{}')", currency.Uid)};
}

/// Half a second for a spend, and up to a whole one for a gain.
float GetCountDuration(float change) {
    constexpr float GainForLongest = 100;
    // A gain of 50 takes 0.75 seconds. Lerp keeps its factor between 0 and 1, so a spend stays at
    // 0.5 and a gain of 500 at 1.
    return Math::Lerp(0.5f, 1.0f, change / GainForLongest);
}

} // namespace

void CurrencyBar::Initialize(const Ref<CurrencySave>& save, const CurrencyData* currencyOverride) {
    // No currency is selected before the first call, so the authored text is read just once,
    // before `Refresh` overwrites it with a number.
    if (!_selectedCurrency)
        _currencyLabel = _currencyText->GetText();
    // Lets go of the previous save before `_currencySave` is replaced; a second call would
    // otherwise leave the bar subscribed twice or to the old save.
    _currencySave.Unsubscribe(&CurrencySave::OnCurrencyChanged, this, &CurrencyBar::OnCurrencyChanged);
    _currencySave = save;
    _currencySave->OnCurrencyChanged.Subscribe(this, &CurrencyBar::OnCurrencyChanged);

    _selectedCurrency = currencyOverride ? currencyOverride : _currencyData;
    _icon->SetSprite(_selectedCurrency->Icon);
    Refresh();
}

void CurrencyBar::Refresh() {
    StopCounting();
    Show(_currencySave->GetValue(_selectedCurrency->Uid));
    Punch();
}

void CurrencyBar::OnReady() {
    _button->GetNode().SetActive(_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Shop));
    // Removing the handler first keeps it to one shop opening per click if this runs again.
    _button->OnClick.Unsubscribe(this, &CurrencyBar::OpenShopUI);
    _button->OnClick.Subscribe(this, &CurrencyBar::OpenShopUI);
}

void CurrencyBar::OpenShopUI() {
    if (!_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Shop))
        return;
    const ShopSection section = GetSectionSelling(*GetCurrency());
    if (_shopSections)
        _shopSections->OpenAt(section);
}

void CurrencyBar::UpdateCurrencyText(float value) {
    _currencyText->SetText(fmt::to_string(value));
}

void CurrencyBar::OnCurrencyChanged(const std::string& id) {
    // An inactive bar skips the change and keeps its old number until a refresh or a later change.
    if (!IsActiveAndEnabled() || id != _selectedCurrency->Uid)
        return;
    StopCounting();
    _countRoutine = StartRoutine(RefreshAndAnimate());
}

Routine CurrencyBar::RefreshAndAnimate() {
    // Starts from the number on show, not the former balance: a count from 100 to 200 that is
    // interrupted at 140 by a balance of 300 goes on from 140.
    const float start = _currentValue;
    const float end = std::clamp(_currencySave->GetValue(_selectedCurrency->Uid), 0.0f, LargestShown);
    const float duration = GetCountDuration(end - start);
    {
        if (_currencyChangeSfx)
            _currencyChangeSfx->Play();
        // Ends the counting sound as the inner block is left, before the completion sound below.
        const ScopeExit silence{[sound = _currencyChangeSfx] {
            if (sound)
                sound->Stop();
        }};
        for (float time = 0; time < duration; time += Time::GetDeltaTime()) {
            Show(std::floor(Math::Lerp(start, end, time / duration)));
            co_await Wait::NextFrame();
        }
    }
    // The loop stops short of the full duration and shows floored values, so the exact end is set
    // here.
    Show(end);
    Punch();
    if (_currencyChangeCompleteSfx)
        _currencyChangeCompleteSfx->Play();
}

void CurrencyBar::StopCounting() {
    _countRoutine.Stop();
}

void CurrencyBar::Show(float value) {
    _currentValue = value;
    UpdateCurrencyText(value);
}

void CurrencyBar::Punch() const {
    const Ref<Node> text = &_currencyText->GetNode();
    // Finishes a punch still under way, so that the next one does not start from a half-scaled
    // label.
    Tweens::Complete(text);
    Tweens::PunchScale(text, Vec3{0.2f}, 0.25f, 2);
}

} // namespace App
