/*
 * Fills a costume's cell and keeps it current. The base class calls the visuals first and the
 * subscriptions second, once the cell and the service are ready. The lock, tick and progress
 * appear at once, while the picture loads on its own and arrives later. From then on the service's
 * events change only the tick and the progress bar.
 */
#include "rewards/customization/screens/CustomizationItemCostume.h"

#include "content/providers/AddressableProviderBase.h"

namespace CustomizationSystem::UI {
namespace {

using LoadingState = Kto::UI::PreloaderView::LoadingState;

/// A picture that has not come by then shows the mark of a failed load, rather than a wheel that turns for ever.
constexpr double IconTimeout = 5;

} // namespace

void CustomizationItemCostume::SetVisuals(const CostumeData& data) {
    const bool owned = HasItem();
    const int fragments = _customizationService->GetCostumeFragmentAmount(data.Id);
    // This compares addresses, so the service must hand out the same object that the cell was
    // given.
    const bool inUse = _customizationService->GetActiveCostume() == &data;
    ShowBackground(data);
    LoadIcon(data.IconAsset, owned).Forget();
    SetLocked(owned);
    SetUsed(owned, inUse);
    SetProgressBar(data, owned, fragments);
}

// The key is taken by value, so the routine owns its text while it waits for the load. The picture
// stays hidden until then, and a null result leaves it hidden.
Task<> CustomizationItemCostume::LoadIcon(std::string key, bool owned) {
    iconImage->GetNode().SetActive(false);
    if (preloaderView)
        preloaderView->SetState(LoadingState::LoadingWheel);
    const Sprite* icon = co_await _addressableProviderBase->LoadAsync<Sprite>(std::move(key), &iconImage->GetNode(),
                                                                              GetDestroyToken(), false, IconTimeout);
    if (preloaderView)
        preloaderView->SetState(icon ? LoadingState::Hide : LoadingState::LoadFailed);
    iconImage->SetSprite(icon);
    iconImage->GetNode().SetActive(icon != nullptr);
    SetIconTint(owned);
}

void CustomizationItemCostume::SetProgressBar(const CostumeData& data, bool hasCostume, int fragmentCount) {
    progressGroup->SetActive(!hasCostume);
    if (hasCostume)
        return;
    // Having 3 of 10 fragments fills 0.3 of the bar. A costume that needs no fragments shows an
    // empty bar instead of dividing by zero.
    progressFill->fillAmount =
        data.FragmentCount > 0 ? static_cast<float>(fragmentCount) / static_cast<float>(data.FragmentCount) : 0.0f;
    progressLabel->SetText(fmt::format("{}/{}", fragmentCount, data.FragmentCount));
}

void CustomizationItemCostume::SetActions() {
    CustomizationItemBase::SetActions();
    _customizationService->OnActiveCostumeChanged.Subscribe(this, &CustomizationItemCostume::OnActiveCostumeChanged);
    _customizationService->OnCostumeFragmentUpdated.Subscribe(this,
                                                              &CustomizationItemCostume::OnCostumeFragmentUpdated);
}

void CustomizationItemCostume::Unregister() {
    // Nothing is subscribed before the cell is initialized. Clearing the flag below makes a second
    // call do nothing, as happens when the tab drops the cell and its destruction calls this
    // again.
    if (!IsInitialized)
        return;
    if (_customizationService) {
        _customizationService->OnActiveCostumeChanged.Unsubscribe(this);
        _customizationService->OnCostumeFragmentUpdated.Unsubscribe(this);
    }
    IsInitialized = false;
}

void CustomizationItemCostume::OnActiveCostumeChanged(const std::string& costumeId) {
    // A locked cell already has its tick hidden, so it can ignore the change.
    if (HasItem())
        SetUsed(true, _itemData->Id == costumeId);
}

void CustomizationItemCostume::OnCostumeFragmentUpdated(const std::string& costumeId, int fragmentCount) {
    // The event covers every costume, so each cell picks out its own. Ownership is asked again
    // here, which hides the bar once the costume is owned.
    if (costumeId == _itemData->Id)
        SetProgressBar(*_itemData, HasItem(), fragmentCount);
}

} // namespace CustomizationSystem::UI
