/*
 * Runs the trail page. Opening it turns on the preview and the trail in it, then makes the trail
 * in use the selection and draws its details. Closing turns both off, and changes reported by the
 * service are passed to the base's own handlers.
 */
#include "rewards/customization/screens/CustomizationTabTrails.h"

#include "rewards/customization/previews/BackgroundControllerTrail.h"

namespace CustomizationSystem::UI {
namespace {

constexpr std::array RewardTypes{Shop::RewardType::Trail};

} // namespace

const std::vector<const TrailData*>& CustomizationTabTrails::GetAllItems() const {
    return _customizationService->GetAllTrails();
}

std::span<const Shop::RewardType> CustomizationTabTrails::GetRewardTypes() const {
    return RewardTypes;
}

// The same three events are released in `UnsubscribeServiceEvents`; the two lists have to stay in
// step.
void CustomizationTabTrails::SubscribeServiceEvents() {
    auto& service = *_customizationService;
    service.OnActiveTrailChanged.Subscribe(this, &CustomizationTabTrails::OnActiveItemChanged);
    service.OnTrailAdded.Subscribe(this, &CustomizationTabTrails::OnItemAddedOrRemoved);
    service.OnTrailRemoved.Subscribe(this, &CustomizationTabTrails::OnItemAddedOrRemoved);
}

void CustomizationTabTrails::UnsubscribeServiceEvents() {
    auto& service = *_customizationService;
    service.OnActiveTrailChanged.Unsubscribe(this);
    service.OnTrailAdded.Unsubscribe(this);
    service.OnTrailRemoved.Unsubscribe(this);
}

void CustomizationTabTrails::OnOpened() {
    if (_backgroundController) {
        _backgroundController->SetStatus(true, rawImage);
        _backgroundController->SetActiveTrail(true);
    }
    // The selection starts afresh from the trail in use at each opening, so one that was only
    // looked at last time is not kept.
    SelectedItemData = GetActiveItemData();
    // With no trail in use the details are left undrawn, but the search and the refresh still run,
    // with null.
    if (SelectedItemData)
        SetVisuals(*SelectedItemData);
    SearchSelectedItem(SelectedItemData);
    RefreshUsed(SelectedItemData);
}

void CustomizationTabTrails::OnClosed() {
    if (!_backgroundController)
        return;
    _backgroundController->SetStatus(false, rawImage);
    _backgroundController->SetActiveTrail(false);
}

void CustomizationTabTrails::ShowPreview(const TrailData& selected) {
    if (_backgroundController)
        _backgroundController->UpdateTrail(&selected);
}

} // namespace CustomizationSystem::UI
