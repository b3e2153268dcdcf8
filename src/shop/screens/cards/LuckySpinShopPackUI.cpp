#include "shop/screens/cards/LuckySpinShopPackUI.h"

#include "app/ui_framework/helpers/PreLoadingService.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "rewards/customization/EnumExtensions.h"
#include "shop/lucky_spin/LuckySpinPackRules.h"
#include "shop/lucky_spin/LuckySpinVisual.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/lucky_spin/LuckySpinInfoScreen.h"
#include "shop/screens/widgets/RewardView.h"

namespace Shop::UI {
namespace {

using LuckySpinSystem::LuckySpinCycle;
using LuckySpinSystem::UI::LuckySpinInfoScreen;

constexpr double VisualTimeout = 30;

} // namespace

void LuckySpinShopPackUI::Init(const IShopPack& pack, Ref<Node> /*loadingScreen*/, Ref<ShopMenuScreen> shopMenuScreen) {
    PackData = pack;
    const auto* luckySpinPack = std::get_if<LuckySpinPack>(&pack);
    if (!luckySpinPack) {
        Log::Error("A lucky spin card was given a pack of another kind: it is left out");
        GetNode().Destroy();
        return;
    }
    _luckySpinPack = *luckySpinPack;
    const CancellationToken token = _cts.GetToken();
    // The first step of the countdown runs now and knows the cycle before the free spin is keyed by it.
    StartTimer(token).Forget();
    headerText->SetText(_luckySpinPack.label);
    // The card shows its template's own look while the pack's loads, and the shop's loading overlay covers it
    // meanwhile if the shop is open.
    std::function<Task<>()> load = [this, token] { return SetVisuals(token); };
    if (_preLoadingService)
        _preLoadingService->AddLoadTask(std::move(load),
                                        [screen = std::move(shopMenuScreen)] { return screen && screen->IsOpened(); });
    else
        load().Forget();
    if (_luckySpinPack.isFree)
        CreateFreeSpinSaveData();
    SetPriceText();
    SetButtonActions();
    if (IsFreeSpinAvailable())
        _shopService->AddFreeItemCount(PackData);
    // A shop shown without a frame of screens, as in a test of its sections, has no pack screen to follow.
    if (_uiFrame)
        _uiFrame->OnClosed.Subscribe(this, &LuckySpinShopPackUI::OnScreenClosed);
    _initialized = true;
}

void LuckySpinShopPackUI::OnDestroy() {
    if (std::exchange(_initialized, false) && _uiFrame)
        _uiFrame->OnClosed.Unsubscribe(this);
    _cts.Cancel();
}

Task<> LuckySpinShopPackUI::StartTimer(CancellationToken token) {
    const int duration = _luckySpinPack.duration;
    // A pack without cycles has no countdown and keys its (absent) free spin by cycle 0.
    if (duration <= 0) {
        timerText->GetNode().SetActive(false);
        co_return;
    }
    while (!token.IsCancelled()) {
        const LuckySpinCycle cycle{Halyx::Session::GetTime(), duration};
        _currentCycle = cycle.GetNumber();
        std::int64_t remaining = cycle.GetSecondsLeft();
        timerText->SetText(LuckySpinSystem::CountdownText(cycle));
        if (!cycle.IsTimeKnown()) {
            co_await Wait::Seconds(1, token);
            if (token.IsCancelled())
                co_return;
            const LuckySpinCycle later{Halyx::Session::GetTime(), duration};
            if (later.IsTimeKnown() && _luckySpinPack.isFree) {
                // The free spin that server time brings counts in the shop's free items, as one known at set-up does.
                _currentCycle = later.GetNumber();
                CreateFreeSpinSaveData();
                if (IsFreeSpinAvailable())
                    _shopService->AddFreeItemCount(PackData);
                SetPriceText();
            }
            continue;
        }
        while (!token.IsCancelled()) {
            timerText->SetText(LuckySpinSystem::FormatCountdown(remaining--));
            co_await Wait::Seconds(1, token);
            if (token.IsCancelled())
                co_return;
            const LuckySpinCycle now{Halyx::Session::GetTime(), duration};
            if (now.IsTimeKnown() && now.GetNumber() != _currentCycle) {
                // A new cycle, with a free spin of its own.
                _currentCycle = now.GetNumber();
                if (_luckySpinPack.isFree) {
                    CreateFreeSpinSaveData();
                    if (IsFreeSpinAvailable())
                        _shopService->AddFreeItemCount(PackData);
                }
                SetPriceText();
                break;
            }
        }
    }
}

void LuckySpinShopPackUI::CreateFreeSpinSaveData() {
    _freeSpin.emplace(*_savableDataFactory, _luckySpinPack.id, _currentCycle);
}

bool LuckySpinShopPackUI::IsFreeSpinAvailable() const {
    // Without cycles, or before server time, there is no free spin to take.
    return _luckySpinPack.isFree && _luckySpinPack.duration > 0 && _freeSpin && _freeSpin->IsAvailable();
}

void LuckySpinShopPackUI::SetPriceText() {
    priceText->SetText(LuckySpinSystem::CardPriceText(_luckySpinPack, IsFreeSpinAvailable()));
}

void LuckySpinShopPackUI::SetButtonActions() {
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, &LuckySpinShopPackUI::OnButtonClick);
}

void LuckySpinShopPackUI::OnButtonClick() {
    if (!_uiFrame || _uiFrame->IsOpened<LuckySpinInfoScreen>() || _uiFrame->IsOpening<LuckySpinInfoScreen>())
        return;
    _uiFrame->OpenAsync<LuckySpinInfoScreen>(LuckySpinPack{_luckySpinPack}).Forget();
}

Task<> LuckySpinShopPackUI::SetVisuals(CancellationToken token) {
    rewardView->GetNode().SetActive(false);
    headerText->SetText(_luckySpinPack.label);
    rewardView->Init(_luckySpinPack.costumeId,
                     CustomizationSystem::EnumExtensions::ToRewardType(_luckySpinPack.rewardType));
    // Retried until it loads or the card goes; the template's own look shows meanwhile.
    while (!token.IsCancelled()) {
        const LuckySpinSystem::LuckySpinVisual* visual =
            co_await _shopService->GetLuckySpinVisualData(_luckySpinPack.visualId, &GetNode(), token, VisualTimeout);
        if (token.IsCancelled())
            co_return;
        if (visual) {
            SetBackgroundImages(*visual);
            SetTextMaterials(*visual);
            rewardView->GetNode().SetActive(true);
            co_return;
        }
        Log::Warning("The look '{}' of the lucky spin pack {} did not load: asking again", _luckySpinPack.visualId,
                     _luckySpinPack.id);
        co_await Wait::Seconds(1, token);
    }
}

void LuckySpinShopPackUI::SetBackgroundImages(const LuckySpinSystem::LuckySpinVisual& visual) {
    header->SetSprite(visual.header);
    background->SetSprite(visual.background);
    bottom->SetSprite(visual.bottom);
}

void LuckySpinShopPackUI::SetTextMaterials(const LuckySpinSystem::LuckySpinVisual& visual) {
    for (const Ref<Label>& text : {headerText, priceText}) {
        text->color = visual.textMaterial.color;
        text->outlineColor = visual.textMaterial.outlineColor;
    }
}

void LuckySpinShopPackUI::OnScreenClosed(UIScreen& screen) {
    // The free spin may have been taken there.
    if (screen.GetNode().GetComponent<LuckySpinInfoScreen>())
        SetPriceText();
}

} // namespace Shop::UI
