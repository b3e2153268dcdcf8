/*
 * Declares the trail tab: the shared tab template, answered from the trail part of the
 * customization service. Beyond those answers it holds just the preview that shows the selected
 * trail.
 */
#pragma once

#include "rewards/customization/screens/CustomizationItemPlain.h"
#include "rewards/customization/screens/CustomizationTabBase.h"

// clang-format off
namespace Main { class BackgroundControllerTrail; }
// clang-format on

namespace CustomizationSystem::UI {

/// The trails: the player's character runs a loop in the selected one.
class CustomizationTabTrails final : public CustomizationTabBase<TrailData, CustomizationItemTrail> {
protected:
    const std::vector<const TrailData*>& GetAllItems() const override;
    // Asked by id, so two data objects with the same id count as the same trail.
    bool HasItem(const TrailData& item) const override { return _customizationService->HasTrail(item.Id); }
    // A pointer because there may be no trail in use, a case that `OnOpened` handles.
    const TrailData* GetActiveItemData() const override { return _customizationService->GetActiveTrailData(); }
    void SetActiveItemData(const TrailData& item) override { _customizationService->SetActiveTrail(item); }
    std::span<const Shop::RewardType> GetRewardTypes() const override;
    std::string_view GetUnavailableMessage() const override { return "Trails is not available"; }
    void SubscribeServiceEvents() override;
    void UnsubscribeServiceEvents() override;
    void OnOpened() override;
    void OnClosed() override;
    void ShowPreview(const TrailData& selected) override;

private:
    // May be missing; the .cpp tests it before each call and otherwise leaves the preview out.
    Inject<Main::BackgroundControllerTrail> _backgroundController{this, "Trails"};

    DESCRIBE(CustomizationTabTrails, (CustomizationTabBase))
};

} // namespace CustomizationSystem::UI
