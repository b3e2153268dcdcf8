/*
 * Runs the smash effect page. Opening it switches the preview and its smash on, then selects the
 * effect in use and draws its details, all in one go without waiting. Closing undoes the two
 * preview steps, and service events go straight to the handlers of the base.
 */
#include "rewards/customization/screens/CustomizationTabSmashFX.h"

#include "rewards/customization/previews/BackgroundControllerSmashFX.h"

namespace CustomizationSystem::UI {
namespace {

constexpr std::array RewardTypes{Shop::RewardType::SmashFX};

} // namespace

const std::vector<const SmashFXData*>& CustomizationTabSmashFX::GetAllItems() const {
    return _customizationService->GetAllSmashFXs();
}

std::span<const Shop::RewardType> CustomizationTabSmashFX::GetRewardTypes() const {
    return RewardTypes;
}

// Needs to match `UnsubscribeServiceEvents` event for event, or a handler would stay behind.
void CustomizationTabSmashFX::SubscribeServiceEvents() {
    auto& service = *_customizationService;
    service.OnActiveSmashFXChanged.Subscribe(this, &CustomizationTabSmashFX::OnActiveItemChanged);
    service.OnSmashFXAdded.Subscribe(this, &CustomizationTabSmashFX::OnItemAddedOrRemoved);
    service.OnSmashFXRemoved.Subscribe(this, &CustomizationTabSmashFX::OnItemAddedOrRemoved);
}

void CustomizationTabSmashFX::UnsubscribeServiceEvents() {
    auto& service = *_customizationService;
    service.OnActiveSmashFXChanged.Unsubscribe(this);
    service.OnSmashFXAdded.Unsubscribe(this);
    service.OnSmashFXRemoved.Unsubscribe(this);
}

void CustomizationTabSmashFX::OnOpened() {
    // Every use of the preview is guarded, so without one the selection below still works.
    if (_backgroundController) {
        _backgroundController->SetStatus(true, rawImage);
        _backgroundController->SetActiveSmash(true);
    }
    SelectedItemData = GetActiveItemData();
    // `SetVisuals` takes a reference and is skipped when no effect is in use; the two calls after
    // it take the pointer and are given the null.
    if (SelectedItemData)
        SetVisuals(*SelectedItemData);
    SearchSelectedItem(SelectedItemData);
    RefreshUsed(SelectedItemData);
}

// While the tab itself goes, the preview may be going too, and is left alone.
void CustomizationTabSmashFX::OnClosed() {
    if (!_backgroundController || IsDestroying())
        return;
    _backgroundController->SetStatus(false, rawImage);
    _backgroundController->SetActiveSmash(false);
}

void CustomizationTabSmashFX::ShowPreview(const SmashFXData& selected) {
    if (_backgroundController)
        _backgroundController->UpdateSmashFX(&selected);
}

} // namespace CustomizationSystem::UI
