/*
 * Fills one recycled cell of the road list. Setup stores the entry and its state, then
 * RefreshCellView writes the threshold, chooses which reward to show and switches the state's
 * nodes. SetupReward picks the icon, count and caption by the reward's dynamic type, and costume
 * pictures arrive later through a coroutine. The tour cell overrides SetupReward for tour rewards
 * and leaves other kinds to the base class.
 */
#include "progression/road/screens/RewardPathEntryController.h"

#include "app/economy/CurrencyDatabase.h"
#include "content/providers/AddressableProviderBase.h"
#include "core/rewards/RewardData.h"
#include "engine/base/TypeName.h"
#include "progression/road/RewardPathClaims.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Progression {

using LoadingState = Kto::UI::PreloaderView::LoadingState;

std::string RewardPathEntryController::GetFormattedAmount(const MinMaxInt& amount) {
    return amount.Min == amount.Max ? std::to_string(amount.Min) : fmt::format("{}-{}", amount.Min, amount.Max);
}

void RewardPathEntryController::Awake() {
    // The handler reads `_entry` at the moment of the click, so this one subscription serves
    // whichever entry the cell holds by then.
    if (claimButton)
        claimButton->OnClick.Subscribe(this, [this] { OnClaim.Raise(_entry); });
}

void RewardPathEntryController::OnDestroy() {
    // Cancels the token that LoadCostumeIcon hands to its load, so a picture still on its way does
    // not come back to a cell that is gone.
    _destroyed.Cancel();
}

void RewardPathEntryController::Setup(const RewardPathEntry& entry, State state) {
    // Drops the listeners of the entry shown before. Whoever wants the event therefore has to
    // subscribe after Setup, as RewardPathScreen::GetCellView does.
    OnClaim.Clear();
    _entry = entry;
    _state = state;
    RefreshCellView();
}

void RewardPathEntryController::RefreshCellView() {
    trophyCountText->SetText(fmt::format("{}{}", _currencyDatabase->Trophy()->GetTextSprite(), _entry.TrophyThreshold));
    // What is still to come shows what it will give; a claimed cell keeps what it was.
    SetupReward((_state == State::Claimed ? _entry.Reward : _claims->GetRewardToGrant(_entry)).get());
    // The three loops run in turn, so a node listed in two groups ends up as the last loop leaves
    // it: one in both the locked and the claimable list is switched off again in the Locked state.
    for (const Ref<Node>& node : lockedContent)
        node->SetActive(_state == State::Locked);
    for (const Ref<Node>& node : claimedContent)
        node->SetActive(_state == State::Claimed);
    for (const Ref<Node>& node : claimableContent)
        node->SetActive(_state == State::Claimable);
}

void RewardPathEntryController::SetupReward(const IRewardData* reward) {
    using namespace Rewards;
    // A costume load may have left its wheel or its failure mark here, which would stay over an
    // icon that is set at once.
    if (preloaderView)
        preloaderView->SetState(LoadingState::Hide);
    // The list hands a cell from entry to entry: what the last one showed goes, and a kind with an amount or a caption
    // sets its own.
    ShowCaption("");
    rewardCountText->SetText("");

    if (const auto* chest = dynamic_cast<const ChestRewardData*>(reward)) {
        ShowIcon(chest->ChestData->ChestVisualData.Icon);
    } else if (const auto* reference = dynamic_cast<const RewardDataReference*>(reward)) {
        // Wrappers are unpacked by calling SetupReward again, and the call is virtual: in a tour
        // cell it starts over in the override, so a wrapped tour reward is still recognised. A
        // wrapper around null ends in the error branch, logged as "null".
        SetupReward(reference->DataAsset);
    } else if (const auto* asset = dynamic_cast<const RewardDataAsset*>(reward)) {
        SetupReward(asset->RewardData.get());
    } else if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward)) {
        ShowIcon(currency->Currency->Icon);
        rewardCountText->SetText(GetFormattedAmount(currency->Amount));
    } else if (const auto* ability = dynamic_cast<const AbilityRewardData*>(reward)) {
        ShowIcon(ability->Ability->Icon);
    } else if (const auto* feature = dynamic_cast<const FeatureRewardData*>(reward)) {
        ShowIcon(feature->Feature->Icon);
        ShowCaption(feature->Feature->Title);
    } else if (const auto* challenge = dynamic_cast<const IChallengeRewardData*>(reward)) {
        ShowIcon(challenge->GetRoadIcon());
        ShowCaption(challenge->GetChallengeTitle());
    } else if (const auto* gear = dynamic_cast<const GearRewardData*>(reward);
               gear && typeid(*reward) == typeid(GearRewardData)) {
        // Just the exact type gets here; a type derived from GearRewardData goes on to the
        // branches below.
        ShowIcon(gear->Gear->Icon);
        rewardCountText->SetText("x" + GetFormattedAmount(gear->Amount));
    } else if (const auto* mode = dynamic_cast<const ModeRewardData*>(reward)) {
        ShowIcon(mode->Mode->Icon);
        ShowCaption(mode->Mode->Title);
    } else if (const auto* fragment = dynamic_cast<const CostumeFragmentRewardData*>(reward)) {
        // Not awaited: the count is set right away and the picture follows when it has loaded.
        LoadCostumeIcon(fragment->Costume->IconAsset).Forget();
        rewardCountText->SetText(fmt::format("x{}", fragment->Amount));
    } else if (const auto* costume = dynamic_cast<const CostumeRewardData*>(reward)) {
        LoadCostumeIcon(costume->Costume->IconAsset).Forget();
    } else if (const auto* trail = dynamic_cast<const TrailRewardData*>(reward)) {
        ShowIcon(trail->Trail->Icon);
    } else if (const auto* smash = dynamic_cast<const SmashFXRewardData*>(reward)) {
        ShowIcon(smash->SmashFX->Icon);
    } else {
        Log::Error("Reward of type '{}' is not implemented in RewardPathEntryController",
                   reward ? ShortTypeName(typeid(*reward)) : "null");
    }
}

void RewardPathEntryController::ShowCaption(const std::string& name) {
    if (!captionText)
        return;
    std::string caption = name;
    // The letter is taken as unsigned char because std::toupper is undefined for negative values,
    // which a plain char may hold for bytes outside ASCII.
    std::ranges::transform(caption, caption.begin(), [](unsigned char letter) { return std::toupper(letter); });
    captionText->SetText(caption);
    // An empty caption hides the whole label node, which is how SetupReward clears the one before.
    captionText->GetNode().SetActive(!caption.empty());
}

void RewardPathEntryController::ShowIcon(const Sprite* sprite) {
    // LoadCostumeIcon may have switched the node off, while loading or after a failure.
    rewardIcon->GetNode().SetActive(true);
    rewardIcon->SetSprite(sprite);
}

/// A picture that lands after the cell was handed to another entry still shows: only the cell's end stops it.
Task<> RewardPathEntryController::LoadCostumeIcon(std::string key) {
    // Hidden until the load ends, so that the last entry's picture does not stand in for the new
    // one. The key is taken by value because the coroutine can outlive the caller's string.
    rewardIcon->GetNode().SetActive(false);
    if (preloaderView)
        preloaderView->SetState(LoadingState::LoadingWheel);
    const Sprite* sprite = co_await _addressableProvider->LoadAsync<Sprite>(std::move(key), &rewardIcon->GetNode(),
                                                                            _destroyed.GetToken(), false, 5);
    // A null sprite keeps the icon hidden and leaves the failure mark in its place.
    rewardIcon->GetNode().SetActive(sprite != nullptr);
    if (preloaderView)
        preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
    rewardIcon->SetSprite(sprite);
}

void RewardPathTourEntryController::SetupReward(const IRewardData* reward) {
    const auto* tourReward = dynamic_cast<const Rewards::TourRewardData*>(reward);
    if (!tourReward) {
        // Wrapped rewards are unpacked there and come back to this override through the virtual
        // call.
        RewardPathEntryController::SetupReward(reward);
        return;
    }
    const Main::TourData& tour = *tourReward->Tour;
    std::string name = tour.NameKey;
    // Puts the name on one line: "North<br>Coast" becomes "North Coast". The search ends because
    // the space put in adds no new "<br>".
    for (std::size_t at; (at = name.find("<br>")) != std::string::npos;)
        name.replace(at, 4, " ");
    tourNameText->SetText(name);
    tourLogo->SetSprite(tour.Logo);
    if (backgroundImage)
        backgroundImage->SetSprite(tour.BackgroundImage);
    gradientBackground->gradient = tour.RewardPathBgGradient;
    gearRoot->SetActive(!tour.GearsAddedInChests.empty());
    // The cell is reused, so the cards of the tour before have to go, or they would pile up next
    // to the new ones.
    for (const Ref<Node>& card : gearAnchor->ListChildren())
        card->DestroyNow();
    for (const Combat::GearData* gear : tour.GearsAddedInChests)
        gearCardTemplate.Instantiate(gearAnchor)->SetupDisplayOnly(*gear);
}

} // namespace Progression
