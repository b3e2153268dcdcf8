/*
 * Fills the trophy-road card in two stages, each time the component is enabled. Refresh waits for
 * injection, sets the progress bar and hands the next unclaimed reward to SetupReward, then waits
 * for the unlock data before it sets the tour logo and the trophy count. SetupReward replaces the
 * one card on show, and AddCard builds its successor from the template that fits the reward's
 * type. Costume pictures load asynchronously, so they share one cancellation source, renewed with
 * each replacement, which keeps a late load from touching a newer card.
 */
#include "menu/landing/RewardPathButtonController.h"

#include "app/economy/CurrencyDatabase.h"
#include "content/providers/AddressableProviderBase.h"
#include "core/currency/CurrencySave.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/road/RewardPathUtil.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Main {

namespace {

using LoadingState = Kto::UI::PreloaderView::LoadingState;

/// The reward that a reference or a shared asset stands for.
RewardDataPtr Unwrap(RewardDataPtr reward) {
    // Loops because a wrapper can hold another wrapper: a reference leads to an asset, whose
    // reward may again be a reference. A reference without an asset gives null, which ends the
    // loop and is returned.
    while (reward) {
        if (const auto* reference = dynamic_cast<const RewardDataReference*>(reward.get()))
            reward = reference->DataAsset ? reference->DataAsset->RewardData : nullptr;
        else if (const auto* asset = dynamic_cast<const RewardDataAsset*>(reward.get()))
            reward = asset->RewardData;
        else
            break;
    }
    return reward;
}

// Taking typeid of a dereferenced pointer gives the dynamic type, so the log names the concrete
// reward and not the interface.
std::string GetTypeName(const IRewardData& reward) {
    const IRewardData* address = &reward;
    return typeid(*address).name();
}

} // namespace

void RewardPathButtonController::Awake() {
    button->OnClick.Subscribe(this, [this] { OnClick.Raise(); });
}

void RewardPathButtonController::OnEnable() {
    Refresh().Forget();
}

// A costume load still under way sees its token cancelled and returns before it uses any member.
void RewardPathButtonController::OnDestroy() {
    _cardLoad.Cancel();
}

// OnEnable can come before OnReady, so nothing injected is touched until the flag is set.
Task<> RewardPathButtonController::Refresh() {
    co_await Wait::Until([this] { return _isReady; });
    const CurrencyData& trophy = *_currencyDatabase->Trophy();
    const float trophies = _currencySave->GetValue(trophy.Uid);

    const int reached = _rewardPathUtil->GetLastClaimedRewardIndex();
    // With 10 entries the last index is 9: once 9 is claimed there is no next entry to read, so
    // the bar is full and the card is removed.
    if (reached >= _rewardPathUtil->GetTotalIndexes() - 1) {
        progressSlider->SetValueWithoutNotify(1);
        SetupReward(nullptr);
    } else {
        const Progression::RewardPathEntry next = _rewardPathUtil->GetRewardPathEntryAtIndex(reached + 1);
        // The bar covers only the stretch between two thresholds. With 100 claimed, 300 next and
        // 150 trophies it shows (150 - 100) / (300 - 100) = 0.25. A negative index means nothing
        // is claimed yet, and the stretch starts at 0.
        const float from =
            reached < 0 ? 0 : static_cast<float>(_rewardPathUtil->GetRewardPathEntryAtIndex(reached).TrophyThreshold);
        progressSlider->SetValueWithoutNotify((trophies - from) / (static_cast<float>(next.TrophyThreshold) - from));
        SetupReward(next.Reward);
        trophyCountText->SetText(fmt::format("{}{}", trophy.GetTextSprite(), next.TrophyThreshold));
    }

    co_await Wait::Until([this] { return !_rewardPathUnlockInfo->IsInvalidated(); });
    const TourData* lastTour = nullptr;
    // There is no early exit, so the last unlocked tour in database order wins, even if one before
    // it is locked.
    for (const TourData* tour : _tourDatabase->Tours) {
        if (_rewardPathUnlockInfo->IsTourUnlocked(tour))
            lastTour = tour;
    }
    if (lastTour)
        tourIcon->SetSprite(lastTour->Logo);
    currentTrophyCountText->SetText(fmt::format("{}{:g}", trophy.GetTextSprite(), trophies));
}

// Null, or a wrapper that leads to nothing, just clears the card.
void RewardPathButtonController::SetupReward(RewardDataPtr reward) {
    // Comes before the old card is destroyed, so that its pending load is already cancelled when
    // it resumes.
    _cardLoad.CancelAndRenew();
    preloaderView->SetState(LoadingState::Hide);
    if (const Ref<Image> previous = std::exchange(_currentCard, nullptr))
        previous->GetNode().Destroy();
    reward = Unwrap(std::move(reward));
    if (!reward)
        return;

    const IRewardData* data = reward.get();
    // The first matching cast wins, so a derived reward type must be tested before its base. Gear
    // also needs an exact type match: a type derived from it passes on to the later branches, and
    // is logged as an error if none takes it.
    if (const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(data))
        AddCard(chestCard, chest->ChestData ? chest->ChestData->ChestVisualData.Icon : nullptr);
    else if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(data))
        AddCard(currencyCard, currency->Currency->Icon, currency->Amount.ToDisplayString());
    else if (const auto* ability = dynamic_cast<const Rewards::AbilityRewardData*>(data))
        AddCard(abilityCard, ability->Ability->Icon);
    else if (const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(data))
        AddCard(tourCard, tour->Tour->Logo);
    else if (const auto* feature = dynamic_cast<const Rewards::FeatureRewardData*>(data))
        AddCard(featureCard, feature->Feature->Icon);
    else if (const auto* challenge = dynamic_cast<const Rewards::IChallengeRewardData*>(data))
        AddCard(featureCard, challenge->GetRoadIcon());
    else if (const auto* gear = dynamic_cast<const Rewards::GearRewardData*>(data);
             gear && typeid(*data) == typeid(Rewards::GearRewardData))
        AddCard(gearCard, gear->Gear->Icon, "x" + gear->Amount.ToDisplayString());
    else if (const auto* mode = dynamic_cast<const Rewards::ModeRewardData*>(data))
        AddCard(modeCard, mode->Mode->Icon);
    else if (const auto* fragment = dynamic_cast<const Rewards::CostumeFragmentRewardData*>(data))
        LoadCostumeIcon(AddCard(currencyCard, nullptr, fmt::format("x{}", fragment->Amount)),
                        fragment->Costume->IconAsset)
            .Forget();
    else if (const auto* costume = dynamic_cast<const Rewards::CostumeRewardData*>(data))
        LoadCostumeIcon(AddCard(currencyCard, nullptr), costume->Costume->IconAsset).Forget();
    else if (const auto* trail = dynamic_cast<const Rewards::TrailRewardData*>(data))
        AddCard(currencyCard, trail->Trail->Icon);
    else if (const auto* smash = dynamic_cast<const Rewards::SmashFXRewardData*>(data))
        AddCard(currencyCard, smash->SmashFX->Icon);
    else
        Log::Error("Reward of type '{}' is not implemented in RewardPathButtonController", GetTypeName(*data));
}

Ref<Image> RewardPathButtonController::AddCard(const Prefab<Image>& card, const Sprite* picture, std::string count) {
    _currentCard = card.Instantiate(cardRoot);
    _currentCard->GetNode().SetLocalPosition({});
    _currentCard->SetSprite(picture);
    // A template may have no label. One that has it shows it only for a non-empty count.
    if (const Ref<Label> countText = _currentCard->GetNode().GetComponentInChildren<Label>()) {
        countText->SetText(count);
        countText->GetNode().SetActive(!count.empty());
    }
    return _currentCard;
}

// Both parameters are taken by value, so they live in the coroutine across the wait, whatever
// becomes of the reward they came from.
Task<> RewardPathButtonController::LoadCostumeIcon(Ref<Image> card, std::string iconAsset) {
    constexpr double Timeout = 5;
    // Hidden until the picture arrives, since the card was made without one.
    card->SetEnabled(false);
    preloaderView->SetState(LoadingState::LoadingWheel);
    // A copy: the source is renewed when the card is replaced, and this load must see its own cancellation.
    const CancellationToken token = _cardLoad.GetToken();
    const Sprite* icon =
        co_await _addressableProvider->LoadAsync<Sprite>(std::move(iconAsset), &card->GetNode(), token, false, Timeout);
    // Cancelled means this card was replaced or the component is gone: nothing here is ours to touch any more.
    if (token.IsCancelled() || !card)
        co_return;
    // A load that gives no picture leaves the image off and shows the failure state in its place.
    card->SetEnabled(icon != nullptr);
    card->SetSprite(icon);
    preloaderView->SetState(icon ? LoadingState::Hide : LoadingState::LoadFailed);
}

void RewardPathButtonController::LateUpdate() {
    if (trophyCountPoint && trophyCountTransform)
        trophyCountTransform->GetNode().SetPosition(trophyCountPoint->GetNode().GetPosition());
}

} // namespace Main
