/*
 * Fills the popup's fixed part once per opening and redraws the price, countdown and ad count in
 * `Update`, which also closes it when the wait is over. The buttons hand their work to
 * `_shortcuts`; the new end then comes back from the slot's timer into `Parameters.ReadyTime`,
 * which the time checks here go by. `_adCountRefreshEnabled` holds the ad count still from the
 * start of an ad until a clip's event, a failed ad or the next opening lets it move again.
 */
#include "rewards/chest_queue/screens/ChestQueueInfoScreen.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/features/IShopSections.h"
#include "app/feedback/ToastFeedback.h"
#include "backend/library/session/Session.h"
#include "core/toolbox/values/TimeSpanExtensions.h"
#include "rewards/chest_queue/ChestQueueUtility.h"
#include "rewards/chest_queue/ChestUnlockShortcuts.h"
#include "rewards/kinds/UnlockRewards.h"
#include "world/tours/CurrencyUtility.h"

namespace ChestQueue {
namespace {

using namespace std::chrono;

constexpr const char* DefaultLoopState = "anim_chest_queue_popup_default_loop";
constexpr const char* AfterAdState = "anim_chest_queue_popup_after_ad";

} // namespace

// Rounds down to whole seconds, so 59.9 seconds left read as 59.
std::string ChestQueueInfoScreen::FormatRemaining(milliseconds remaining) {
    return TimeSpanExtensions::ToCountdownText(floor<seconds>(remaining)).ToString();
}

void ChestQueueInfoScreen::OnCreated() {
    // The laid-out text is the pattern that the ad count is formatted into, so it is kept before
    // `RefreshAdCount` writes over it.
    _adCountLabel = _rewardedText->GetText();
    // The layout draws gold in the first item and gems in the second; the screen is reused for every chest, and a
    // chest without one of them moves the next kind into its item, so each opening puts back the icon of each kind.
    _goldIcon = _chestContentItems.at(0).icon->GetSprite();
    _gemIcon = _chestContentItems.at(1).icon->GetSprite();
    _rewardedButton->OnClick.Subscribe(this, [this] { WatchAd().Forget(); });
    _paidButton->OnClick.Subscribe(this, &ChestQueueInfoScreen::FinishNow);
    for (const Ref<Button>& close : _closeButtons)
        close->OnClick.Subscribe(this, &ChestQueueInfoScreen::Close);
    // Lets a clip decide when the count that `WatchAd` froze may change on screen.
    _screenAnimator->Listen("EnableAdCountRefresh", this, [this] { EnableAdCountRefresh(); });
}

void ChestQueueInfoScreen::OnOpened() {
    _adCountRefreshEnabled = true;
    const Rewards::ChestData& chest = *Parameters.ChestRewardData.ChestData;
    _chestIcon->SetSprite(chest.ChestVisualData.Icon);
    _chestNameText->SetText(chest.Label);
    FillContent();
    SetButtonsInteractable(true);
    _screenAnimator->Play(DefaultLoopState);
    // Held only while the popup is open; `OnClosed` takes it off, so a reused screen does not
    // subscribe twice.
    _chestQueueSave->OnChanged.Subscribe(this, &ChestQueueInfoScreen::ReadReadyTime);
    Update();
}

void ChestQueueInfoScreen::OnClosed() {
    _chestQueueSave->OnChanged.Unsubscribe(this);
}

// Takes the slot's stored end over the one the popup was opened with, so that the next `Update`
// counts down to a shortened timer.
void ChestQueueInfoScreen::ReadReadyTime() {
    Parameters.ReadyTime = _chestQueueUtility->GetChestTimer(Parameters.ChestIndex);
}

// Packs the kinds that the chest holds into the items from the first on, in the order gold, gems,
// gear. A chest with only gems and gear puts gems in item 0 and gear in item 1, and the third item
// is hidden. The layout must have an item for each kind shown, since `at` throws past the end.
void ChestQueueInfoScreen::FillContent() {
    const Rewards::ChestData& chest = *Parameters.ChestRewardData.ChestData;
    const int tourIndex = _roadUnlocks->GetLastTourIndexUnlocked();
    const int gold = _currencyUtility->GetCurrencyWithTour(chest.GoldAmount);
    const int gems = _currencyUtility->GetCurrencyWithTour(chest.GemAmount);

    std::size_t filled = 0;
    const auto fill = [&](const Sprite* icon, const std::string& amount) {
        const ChestContentItem& item = _chestContentItems.at(filled++);
        item.icon->SetSprite(icon);
        item.amount->SetText(amount);
    };
    if (gold > 0)
        fill(_goldIcon, std::to_string(gold));
    if (gems > 0)
        fill(_gemIcon, std::to_string(gems));

    // The range runs from the smallest tier count times the fewest pulls to the largest times the
    // most. Counts of 2 and 5 with 1 to 3 pulls give "x2~15". If the low end is 0, or both ends
    // are equal, only the high end is shown: counts of 0 and 4 with 1 to 2 pulls give "x8".
    const auto tierCounts = chest.GetQuantityForTour(tourIndex);
    if (!tierCounts.empty()) {
        int high = 0;
        int low = std::numeric_limits<int>::max();
        for (const auto& [tier, count] : tierCounts) {
            high = std::max(high, count);
            low = std::min(low, count);
        }
        if (high > 0) {
            const int from = low * chest.PullCount.Min;
            const int to = high * chest.PullCount.Max;
            fill(_gearIcon, from != 0 && from != to ? fmt::format("x{}~{}", from, to) : fmt::format("x{}", to));
        }
    }

    for (std::size_t i = 0; i < _chestContentItems.size(); ++i)
        _chestContentItems[i].icon->GetNode().SetActive(i < filled);
    // A separator stands between two shown items, so there is one fewer of them: two items show
    // the first, three show both.
    _separators.at(0)->SetActive(filled > 1);
    _separators.at(1)->SetActive(filled > 2);
}

// Unknown server time counts as nothing left, where a plain subtraction would give the whole time
// since the epoch.
milliseconds ChestQueueInfoScreen::GetRemaining() const {
    const std::int64_t now = Halyx::Session::GetTime();
    return now == 0 ? milliseconds{0} : Parameters.ReadyTime - UtcTime{seconds{now}};
}

void ChestQueueInfoScreen::Update() {
    if (!IsOpened() || !Parameters.ChestRewardData.ChestData)
        return;
    const std::int64_t now = Halyx::Session::GetTime();
    // The exact second of the end already counts as ready, so below this the price and countdown
    // are for a wait that is still running.
    if (now == 0 || Parameters.ReadyTime <= UtcTime{seconds{now}}) {
        Close();
        return;
    }
    const milliseconds remaining = GetRemaining();
    const int price = _shortcuts->GetFinishNowPrice(*Parameters.ChestRewardData.ChestData, remaining);
    _priceText->SetText(
        fmt::format("finish now\n{} {}", price, Assets::Get<App::CurrencyDatabase>().Gem()->GetTextSprite()));
    _timerText->SetText(FormatRemaining(remaining));
    if (_adCountRefreshEnabled)
        RefreshAdCount();
}

void ChestQueueInfoScreen::RefreshAdCount() {
    const int ads = _shortcuts->GetAdsToFinish(GetRemaining());
    // The pattern comes from the layout and is known only at run time, hence `fmt::runtime`; one
    // that cannot take an integer throws here.
    _rewardedText->SetText(fmt::format(fmt::runtime(_adCountLabel), ads));
    _adHeaderText->SetText(ads == 1 ? "finish now" : "watch");
}

void ChestQueueInfoScreen::SetButtonsInteractable(bool interactable) const {
    _rewardedButton->interactable = interactable;
    _paidButton->interactable = interactable;
    for (const Ref<Button>& close : _closeButtons)
        close->interactable = interactable;
}

Task<> ChestQueueInfoScreen::WatchAd() {
    // The close buttons are disabled too, so neither a second ad nor a tap on them can come
    // between while this one is awaited.
    SetButtonsInteractable(false);
    _screenAnimator->Play(DefaultLoopState);
    RefreshAdCount();
    // Frozen after one last refresh, so that the old count stays up while `Update` goes on
    // running.
    _adCountRefreshEnabled = false;

    // The service takes the minutes off; this screen only shows what came of it.
    const bool watched = co_await _shortcuts->WatchAd(Parameters.ChestIndex);
    SetButtonsInteractable(true);
    if (!watched) {
        // No after-ad clip plays on this path, so nothing else would release the count.
        _adCountRefreshEnabled = true;
        co_return;
    }
    // Read directly, so the check below does not depend on the save's event having come first.
    // With no time left the clip is skipped, and the next `Update` closes the popup.
    ReadReadyTime();
    if (GetRemaining() > milliseconds{0})
        _screenAnimator->Play(AfterAdState);
}

void ChestQueueInfoScreen::FinishNow() {
    // `TryFinishNow` also returns false without server time. Ruling that out first leaves too few
    // gems as the reason for the shop and the toast.
    if (Halyx::Session::GetTime() == 0)
        return;
    if (!_shortcuts->TryFinishNow(Parameters.ChestIndex, *Parameters.ChestRewardData.ChestData)) {
        OpenGemShop();
        _toastFeedback->Show("Not enough gems");
        return;
    }
    Close();
}

void ChestQueueInfoScreen::OpenGemShop() {
    // Once the shop is open, its gem section is where the player gets more; the shop takes this popup's place.
    const Ref<IShopSections> shop = _shopSections;
    // With the shop unbound or still locked the popup stays open, and the toast alone answers the
    // tap.
    if (!shop || !_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Shop))
        return;
    shop->OpenAt(ShopSection::Gem);
    Close();
}

} // namespace ChestQueue
