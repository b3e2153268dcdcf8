/*
 * Takes the player from a chosen lucky spin pack to its wheel, with one way to pay at a time.
 * Opening fixes the free-spin cycle, draws the controls and then queues the look and the drop
 * rates, while a countdown runs beside them under the same cancellation token. A tap on either
 * spin button first gives way to a waiting batch, then pays by free spin, gems or ad, and ends in
 * GiveReward, which stores the batch before it opens the wheel. The busy flag is shared by the
 * taps and the countdown, so a new cycle does not close the screen in the middle of a payment.
 */
#include "shop/screens/lucky_spin/LuckySpinInfoScreen.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/helpers/PreLoadingService.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/customization/EnumExtensions.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/lucky_spin/LuckySpinEvents.h"
#include "shop/lucky_spin/LuckySpinPackRules.h"
#include "shop/lucky_spin/LuckySpinVisual.h"
#include "shop/packs/PackPayment.h"
#include "shop/screens/lucky_spin/LuckySpinInfoItem.h"
#include "shop/screens/lucky_spin/LuckySpinScreen.h"
#include "shop/screens/widgets/RewardView.h"

namespace LuckySpinSystem::UI {
namespace {

constexpr double VisualTimeout = 30;
constexpr int SeedMin = -1000;
constexpr int SeedMax = 1000;

} // namespace

// The optional is tested before it is read, because it stays empty until the first opening fills
// it.
bool LuckySpinInfoScreen::IsFreeAvailable() const {
    return Parameters.isFree && _hasCycles && _freeSpin && _freeSpin->IsAvailable();
}

void LuckySpinInfoScreen::OnCreated() {
    for (const Ref<Button>& close : closeButtons)
        close->OnClick.Subscribe(this, &LuckySpinInfoScreen::OnCloseButtonClick);
    purchaseButton->OnClick.Subscribe(this, &LuckySpinInfoScreen::OnPurchaseButtonClick);
    rewardedButton->OnClick.Subscribe(this, [this] { OnRewardedButtonClick().Forget(); });
    slider->OnValueChanged.Subscribe(this, &LuckySpinInfoScreen::OnSliderValueChanged);
}

void LuckySpinInfoScreen::OnOpened() {
    // A fresh token is needed here: the one that OnClosed cancelled would end the countdown and
    // the load of this opening at their first check.
    _cts.CancelAndRenew();
    SetBusy(false);
    // The cycle is known before the flag is bound, and the flag is bound once per opening, to that cycle.
    const LuckySpinCycle cycle{Halyx::Session::GetTime(), Parameters.duration};
    _hasCycles = cycle.HasCycles();
    _currentCycle = cycle.GetNumber();
    _freeSpin.emplace(*_savableDataFactory, Parameters.id, _currentCycle);
    StartTimer(_cts.GetToken()).Forget();
    // What a tap would buy is on show before anything loads: a tap never pays under the texts of the pack before.
    headerText->SetText(Parameters.label);
    subTitleText->SetText(Parameters.description);
    ShowControls();
    ClearDropRates();
    // The loading overlay covers the screen while the pack's look and its rates come in; the controls under it are
    // already those of this pack, so nothing it hides could pay under another's texts.
    _preLoadingService->AddLoadTask([this, token = _cts.GetToken()] { return Load(token); }, [] { return true; });
}

// The rates are filled in only after the look has come; a load cancelled on the way leaves the
// list as empty as OnOpened made it.
Task<> LuckySpinInfoScreen::Load(CancellationToken token) {
    co_await SetVisuals(token);
    if (!token.IsCancelled())
        PopulateDropRates();
}

void LuckySpinInfoScreen::OnClosed() {
    _cts.Cancel();
    SetBusy(false);
}

// Redraws the countdown each second and compares the cycle read before the wait with the one read
// after it. With _currentCycle at 7, a reading of 8 after the wait closes the screen, provided
// that the time was already known before the wait and no batch is being started.
Task<> LuckySpinInfoScreen::StartTimer(CancellationToken token) {
    timerText->GetNode().SetActive(_hasCycles);
    // A pack without cycles has no countdown.
    if (!_hasCycles)
        co_return;
    while (!token.IsCancelled()) {
        const LuckySpinCycle cycle{Halyx::Session::GetTime(), Parameters.duration};
        timerText->SetText(CountdownText(cycle));
        co_await Wait::RealSeconds(1, token);
        if (token.IsCancelled())
            co_return;
        const LuckySpinCycle next{Halyx::Session::GetTime(), Parameters.duration};
        // A new cycle brings a new free spin, which this opening was not set up for. A batch being started finishes.
        if (next.IsTimeKnown() && next.GetNumber() != _currentCycle && cycle.IsTimeKnown() && !_isBusy) {
            Close();
            co_return;
        }
        // Server time that arrives while the screen is open starts the cycle from here.
        if (!cycle.IsTimeKnown() && next.IsTimeKnown() && !_isBusy) {
            _currentCycle = next.GetNumber();
            _freeSpin.emplace(*_savableDataFactory, Parameters.id, _currentCycle);
            ShowControls();
        }
    }
}

int LuckySpinInfoScreen::GetWaitingSpins() const {
    return LuckySpinBatch{*_savableDataFactory}.GetCount();
}

// Chooses between four states, and the first that fits wins: a waiting batch, an ad, the free
// spin, gems. Each branch sets both buttons and the amount group, so nothing of the state before
// is left showing when this is called again on an open screen.
void LuckySpinInfoScreen::ShowControls() {
    const LuckySpinPack& pack = Parameters;
    const int waiting = GetWaitingSpins();
    waitingText->GetNode().SetActive(waiting > 0);
    if (waiting > 0) {
        // A count of 1 reads "1 SPIN WAITING", a count of 3 reads "3 SPINS WAITING".
        waitingText->SetText(fmt::format("{} {} WAITING", waiting, waiting == 1 ? "SPIN" : "SPINS"));
        selectAmountGroup->SetActive(false);
        rewardedButton->GetNode().SetActive(false);
        purchaseButton->GetNode().SetActive(true);
        purchaseButtonText->SetText("SPIN");
        return;
    }
    // A free pack that has cycles but whose cycle number is still 0 is not taken for used: it
    // falls through to the FREE button, and a tap on that is answered with the connection message
    // while the free spin is unavailable.
    const bool freeSpinUsed = pack.isFree && !IsFreeAvailable() && _currentCycle > 0;
    const bool noFreeSpin = pack.isFree && !_hasCycles;
    if (pack.isRewarded || freeSpinUsed || noFreeSpin) {
        selectAmountGroup->SetActive(false);
        purchaseButton->GetNode().SetActive(false);
        rewardedButton->GetNode().SetActive(true);
        return;
    }
    purchaseButton->GetNode().SetActive(true);
    rewardedButton->GetNode().SetActive(false);
    if (pack.isFree) {
        selectAmountGroup->SetActive(false);
        purchaseButtonText->SetText("FREE");
        return;
    }
    selectAmountGroup->SetActive(true);
    // Both texts follow the slider's value now, whether or not the slider reports a change.
    slider->SetValueWithoutNotify(1);
    ShowPrice(1);
}

// Uses the same SpinPrice and pack price as the purchase does, so the button shows what a tap will
// charge. Both texts are set together to keep the count and its price in step.
void LuckySpinInfoScreen::ShowPrice(int spins) {
    purchaseButtonText->SetText(fmt::format("<sprite=9>{}", SpinPrice(spins, Parameters.gemPrice)));
    amountText->SetText(fmt::format("x{}", spins));
}

Task<> LuckySpinInfoScreen::SetVisuals(CancellationToken token) {
    const LuckySpinVisual* visual =
        co_await _shopService->GetLuckySpinVisualData(Parameters.visualId, &GetNode(), token, VisualTimeout);
    // The wait may end after the screen has closed or opened again for another pack, so nothing is
    // drawn for a cancelled token. A visual that did not load is no reason to stop: the prize
    // below is still set up.
    if (token.IsCancelled())
        co_return;
    if (visual) {
        for (const Ref<Image>& image : closeButtonImages)
            image->SetSprite(visual->closeButton);
        header->SetSprite(visual->header);
        background->SetSprite(visual->background);
        dropHeader->SetSprite(visual->dropHeader);
        dropBackground->SetSprite(visual->dropScrollBackground);
        sliderBox->SetSprite(visual->sliderBox);
        sliderBack->SetSprite(visual->sliderBackground);
        sliderHandle->SetSprite(visual->sliderHandle);
        for (const Ref<Label>& text : {headerText, subTitleText, dropHeaderText, selectAmountText}) {
            text->color = visual->textMaterial.color;
            text->outlineColor = visual->textMaterial.outlineColor;
        }
    } else {
        Log::Warning("The lucky spin pack {} keeps the screen's own look: '{}' did not load", Parameters.id,
                     Parameters.visualId);
    }
    try {
        rewardView->Init(Parameters.costumeId,
                         CustomizationSystem::EnumExtensions::ToRewardType(Parameters.rewardType));
    } catch (const std::exception& error) {
        // A featured prize that cannot be shown is a pack that cannot be trusted.
        Log::Error("The lucky spin pack {} cannot show its featured prize: {}", Parameters.id, error.what());
        Close();
    }
}

void LuckySpinInfoScreen::ClearDropRates() {
    // A row that is already gone tests false and is passed over. The list is emptied afterwards so
    // that the next call does not meet the same rows again.
    for (const Ref<LuckySpinInfoItem>& item : _items) {
        if (item)
            item->GetNode().Destroy();
    }
    _items.clear();
}

void LuckySpinInfoScreen::PopulateDropRates() {
    ClearDropRates();
    for (const DropRateRow& row : DropRates(Parameters)) {
        const Ref<LuckySpinInfoItem> item = itemTemplate.Instantiate(scrollContent);
        // The row joins the list before Init, so one that fails is the last entry and pop_back
        // removes exactly that one; the other rates still show. Should Init throw something else,
        // the row is still listed and the next clearing destroys it.
        _items.push_back(item);
        try {
            item->Init(*row.category, row.share);
        } catch (const std::out_of_range& error) {
            Log::Error("The lucky spin pack {} leaves out a drop rate: {}", Parameters.id, error.what());
            item->GetNode().Destroy();
            _items.pop_back();
        }
    }
}

void LuckySpinInfoScreen::OnSliderValueChanged(float value) {
    ShowPrice(SpinCount(value));
}

// Opening is asynchronous, so a wheel on its way does not count as opened yet; testing only one of
// the two would let a tap through in between.
bool LuckySpinInfoScreen::IsWheelOpenOrOpening() const {
    return _uiFrame->IsOpened<LuckySpinScreen>() || _uiFrame->IsOpening<LuckySpinScreen>();
}

// The flag is what the handlers and the countdown test; the buttons are switched along with it so
// that the player sees it. Each path that sets it must clear it again on failure, or the screen
// could not be closed by its own buttons.
void LuckySpinInfoScreen::SetBusy(bool busy) {
    _isBusy = busy;
    purchaseButton->interactable = !busy;
    rewardedButton->interactable = !busy;
    for (const Ref<Button>& close : closeButtons)
        close->interactable = !busy;
}

void LuckySpinInfoScreen::OnCloseButtonClick() {
    if (!_isBusy)
        Close();
}

void LuckySpinInfoScreen::OnPurchaseButtonClick() {
    // Tested before anything is paid: one batch at a time, paid for once.
    if (_isBusy || IsWheelOpenOrOpening())
        return;
    if (GetWaitingSpins() > 0) {
        ReopenWaitingSpins();
        return;
    }
    // One seed is drawn for the whole batch, and GiveReward hands the same number to the stored
    // batch and to the wheel.
    const int seed = Random::Shared().Range(SeedMin, SeedMax);
    if (Parameters.isFree) {
        if (!IsFreeAvailable()) {
            _toastFeedback->Show("NO INTERNET CONNECTION!");
            return;
        }
        // Busy comes before the free spin is taken, so that the countdown cannot close the screen
        // between the taking and the wheel.
        SetBusy(true);
        _freeSpin->Take();
        _shopService->RemoveFreeItemCount(Shop::IShopPack{Parameters});
        GiveReward(1, seed, "free").Forget();
        return;
    }
    // Count and price are worked out again from the slider, not read back from the button's text.
    const int spins = SpinCount(slider->GetValue());
    const int price = SpinPrice(spins, Parameters.gemPrice);
    if (!_payment->CanPay(*_currencyDatabase->Gem(), price)) {
        _toastFeedback->Show("Not enough gems");
        return;
    }
    SetBusy(true);
    // CanPay only turns away a hopeless tap early; it is this answer that decides. When it is no,
    // busy must be lifted, or both spin buttons would stay dead.
    if (!_payment->TryPay(*_currencyDatabase->Gem(), price, "lucky_spin_" + Parameters.id)) {
        SetBusy(false);
        _toastFeedback->Show("Not enough gems");
        return;
    }
    GiveReward(spins, seed, "paid").Forget();
}

void LuckySpinInfoScreen::ReopenWaitingSpins() {
    // The wheel of the waiting batch may be another pack's: this one's screen gives way to it.
    if (_shopService->TryOpenInterruptedLuckySpinPacks()) {
        Close();
        return;
    }
    // The batch could not be played and was dropped: this pack's own ways to spin are back.
    ShowControls();
}

Task<> LuckySpinInfoScreen::OnRewardedButtonClick() {
    if (_isBusy || IsWheelOpenOrOpening())
        co_return;
    if (GetWaitingSpins() > 0) {
        ReopenWaitingSpins();
        co_return;
    }
    // The ad service is read only once the gateway is ready. A gateway that is not ready, a
    // missing service and a missing video all end in the same message.
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _gateway->IsReady() ? _gateway->Services.Ad : nullptr;
    if (!ads || !ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No rewarded ad available");
        co_return;
    }
    SetBusy(true);
    // Taken before the ad, which can outlast this opening. If the screen was closed and opened
    // again meanwhile, this token is cancelled although IsOpened is true, so the old ad does not
    // act on the new opening. Busy needs no lifting there, since closing and opening both reset
    // it.
    const CancellationToken opening = _cts.GetToken();
    const bool watched = co_await ads->ShowRewarded("lucky_spin");
    if (opening.IsCancelled() || !IsOpened())
        co_return;
    if (!watched || IsWheelOpenOrOpening()) {
        SetBusy(false);
        co_return;
    }
    co_await GiveReward(1, Random::Shared().Range(SeedMin, SeedMax), "rewarded");
}

// Stores the batch before the wheel opens, so a wheel that is left early still finds its spins
// waiting. The purchase type is taken by value because two callers do not wait for this task, and
// a reference could outlive its string.
Task<> LuckySpinInfoScreen::GiveReward(int spins, int seed, std::string purchaseType) {
    LuckySpinBatch{*_savableDataFactory}.Start(Parameters.id, spins, seed);
    _eventBus->Publish(Events::LuckySpinPurchasedEvent{Parameters});
    // The screen can be destroyed while the wheel opens; the reference then tests false and no
    // member is touched.
    const Ref<LuckySpinInfoScreen> self{this};
    co_await _uiFrame->OpenAsync<LuckySpinScreen>(
        {.LuckySpinPack = Parameters, .SpinCount = spins, .Seed = seed, .PurchaseType = std::move(purchaseType)});
    if (self) {
        SetBusy(false);
        Close();
    }
}

} // namespace LuckySpinSystem::UI
