/*
 * Runs the costume page of the customization screen. Opening it starts a wait for the tab to be
 * ready; after that the costume in use becomes the selection, its details are drawn and the
 * turning preview is switched on. Closing cancels that wait and switches the preview off again,
 * with the cancellation source as the state that the two share. In between, events of the
 * customization service and the sort button lead back to redrawing the details or refilling the
 * list. A looping shine runs beside all this, from the first set-up until the tab is destroyed.
 */
#include "rewards/customization/screens/CustomizationTabCostumes.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "rewards/customization/previews/BackgroundRotateController.h"

namespace CustomizationSystem::UI {
namespace {

/// Whole costumes first, then their fragments.
constexpr std::array RewardTypes{Shop::RewardType::CostumeFragment, Shop::RewardType::Costume};

/// How far the shine sweeps past the preview, down and then in again from above.
constexpr float ShineDrop = 1500;
// Between its two halves the shine jumps 3100 units up, from 1500 below its resting place to 1600
// above it.
constexpr float ShineRise = 1600;

} // namespace

const std::vector<const CostumeData*>& CustomizationTabCostumes::GetAllItems() const {
    return _customizationService->GetAllCostumes();
}

std::span<const Shop::RewardType> CustomizationTabCostumes::GetRewardTypes() const {
    return RewardTypes;
}

// Each event subscribed to here is dropped by `UnsubscribeServiceEvents`, which names only the
// subscriber. An event added to one needs a line in the other.
void CustomizationTabCostumes::SubscribeServiceEvents() {
    auto& service = *_customizationService;
    service.OnActiveCostumeChanged.Subscribe(this, &CustomizationTabCostumes::OnActiveItemChanged);
    service.OnCostumeAdded.Subscribe(this, &CustomizationTabCostumes::OnItemAddedOrRemoved);
    service.OnCostumeRemoved.Subscribe(this, &CustomizationTabCostumes::OnItemAddedOrRemoved);
    service.OnCostumeFragmentUpdated.Subscribe(this, &CustomizationTabCostumes::OnCostumeFragmentUpdated);
}

void CustomizationTabCostumes::UnsubscribeServiceEvents() {
    auto& service = *_customizationService;
    service.OnActiveCostumeChanged.Unsubscribe(this);
    service.OnCostumeAdded.Unsubscribe(this);
    service.OnCostumeRemoved.Unsubscribe(this);
    service.OnCostumeFragmentUpdated.Unsubscribe(this);
}

void CustomizationTabCostumes::SetActions() {
    // Read before the base call, so that nothing done there to the flag can change the answer. The
    // shine must start once only: a second start in mid-sweep would take a passing position for
    // the resting one and move the same transform from two sequences.
    const bool isFirst = !IsInitialized;
    CustomizationTabBase::SetActions();
    // Cleared first because this method can run again. With two handlers on the button, one click
    // would flip the sorting twice and so change nothing.
    lockedProgressButton->OnClick.Clear();
    lockedProgressButton->OnClick.Subscribe(this, &CustomizationTabCostumes::OnLockedProgressButtonClicked);
    if (isFirst)
        StartShine();
}

void CustomizationTabCostumes::OnOpened() {
    // An earlier opening may still be waiting; it is called off so that only the latest one goes
    // on to fill the tab.
    if (_cts)
        _cts->Cancel();
    _cts.emplace();
    OpenWhenReady(_cts->GetToken()).Forget();
}

Task<> CustomizationTabCostumes::OpenWhenReady(CancellationToken token) {
    // The token ties the wait to this opening: a tab closed before it is ready must not switch its
    // preview on afterwards.
    co_await Wait::Until([this] { return IsReady; }, token);
    SelectedItemData = GetActiveItemData();
    if (SelectedItemData)
        SetVisuals(*SelectedItemData);
    // Null is passed on when no costume is in use. Only `SetVisuals` needs a real one, as it takes
    // a reference.
    SearchSelectedItem(SelectedItemData);
    RefreshUsed(SelectedItemData);
    if (_backgroundController) {
        _backgroundController->SetStatus(true, rawImage);
        if (backgroundRotateController)
            backgroundRotateController->Enable(*_backgroundController);
    }
}

void CustomizationTabCostumes::OnClosed() {
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    if (_backgroundController)
        _backgroundController->SetStatus(false, rawImage);
    if (backgroundRotateController)
        backgroundRotateController->Disable();
}

void CustomizationTabCostumes::SetVisuals(const CostumeData& selected) {
    CustomizationTabBase::SetVisuals(selected);
    const bool owned = HasItem(selected);
    // For an owned costume the bar keeps its old numbers, which does no harm because it is hidden
    // below.
    if (!owned) {
        const int held = _customizationService->GetCostumeFragmentAmount(selected.Id);
        // With 3 of 10 fragments held the bar fills to 0.3 and the text reads "3/10". Both numbers
        // are cast, as whole-number division would give 0 until the costume is complete. A count
        // of 0 leaves the bar empty instead of dividing by it.
        progressFill->fillAmount =
            selected.FragmentCount > 0 ? static_cast<float>(held) / static_cast<float>(selected.FragmentCount) : 0.0f;
        progressText->SetText(fmt::format("{}/{}", held, selected.FragmentCount));
    }
    shard->SetActive(!owned);
    progressBar->SetActive(!owned);
}

// A costume that has to download may come after one chosen later; the preview keeps the one chosen last.
void CustomizationTabCostumes::ShowPreview(const CostumeData& selected) {
    if (_backgroundController)
        _backgroundController->UpdateCharacterModelAsync(&selected).Forget();
}

void CustomizationTabCostumes::SortLockedItems(RarityFilter rarityFilter, std::vector<const CostumeData*>& sortedItems,
                                               bool isAscendedProgress) {
    // Without the flag the order that came in stays. The filter keeps the order of what it lets
    // through, so it can follow the sort.
    if (isAscendedProgress)
        SortByFragmentProgress(
            sortedItems, [this](std::string_view id) { return _customizationService->GetCostumeFragmentAmount(id); });
    ApplyRarityFilter(rarityFilter, sortedItems);
}

void CustomizationTabCostumes::OnLockedProgressButtonClicked() {
    IsLockedProgressSorted = !IsLockedProgressSorted;
    lockedProgressText->color = IsLockedProgressSorted ? Color{0, 1, 0, 1} : Color::White;
    RepopulateKeepingSelection();
}

// The new amount goes unused, since `SetVisuals` asks the service for it again. Fragments of a
// costume that is not selected redraw nothing here.
void CustomizationTabCostumes::OnCostumeFragmentUpdated(const std::string& id, int) {
    if (SelectedItemData && SelectedItemData->Id == id)
        SetVisuals(*SelectedItemData);
}

void CustomizationTabCostumes::StartShine() {
    // The resting place is captured by value, so every round ends exactly where the first began
    // and no drift builds up.
    const Vec2 start = shineTransform->GetAnchoredPosition();
    _shineTween =
        Tweens::Sequence(this)
            .Append(Tweens::MoveAnchored(shineTransform, start + Vec2{0, -ShineDrop}, shineTweenDuration * 0.5f)
                        .SetEase(shineTweenStartEase))
            .AppendCallback(this, [this, start] { shineTransform->SetAnchoredPosition(start + Vec2{0, ShineRise}); })
            .Append(Tweens::MoveAnchored(shineTransform, start, shineTweenDuration * 0.5f).SetEase(shineTweenEndEase))
            .AppendInterval(shineTweenInterval)
            .SetLoops(-1);
}

// The sequence loops on and its callback holds `this`, so it has to be stopped along with the tab.
void CustomizationTabCostumes::OnDestroy() {
    CustomizationTabBase::OnDestroy();
    _shineTween.Kill();
}

} // namespace CustomizationSystem::UI
