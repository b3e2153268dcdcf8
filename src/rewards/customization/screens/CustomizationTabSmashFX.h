/*
 * Declares the smash effect tab, which fills in the shared tab template with the service's smash
 * effect calls. It adds no selection state of its own, only the preview that its .cpp switches on
 * and off.
 */
#pragma once

#include "rewards/customization/screens/CustomizationItemPlain.h"
#include "rewards/customization/screens/CustomizationTabBase.h"

// clang-format off
namespace Main { class BackgroundControllerSmashFX; }
// clang-format on

namespace CustomizationSystem::UI {

/// The smash effects: a ball flies at a dummy and smashes it with the selected one, over and over.
class CustomizationTabSmashFX final : public CustomizationTabBase<SmashFXData, CustomizationItemSmashFX> {
protected:
    const std::vector<const SmashFXData*>& GetAllItems() const override;
    // Ownership is looked up by id, while `SetActiveItemData` hands over the whole item.
    bool HasItem(const SmashFXData& item) const override { return _customizationService->HasSmashFX(item.Id); }
    // Null is possible, and `OnOpened` allows for it.
    const SmashFXData* GetActiveItemData() const override { return _customizationService->GetActiveSmashFX(); }
    void SetActiveItemData(const SmashFXData& item) override { _customizationService->SetActiveSmashFX(item); }
    std::span<const Shop::RewardType> GetRewardTypes() const override;
    std::string_view GetUnavailableMessage() const override { return "SmashFX is not available"; }
    void SubscribeServiceEvents() override;
    void UnsubscribeServiceEvents() override;
    void OnOpened() override;
    void OnClosed() override;
    void ShowPreview(const SmashFXData& selected) override;

private:
    // Checked before use throughout the .cpp, because the tab is meant to cope without it.
    Inject<Main::BackgroundControllerSmashFX> _backgroundController{this, "SmashFXs"};

    DESCRIBE(CustomizationTabSmashFX, (CustomizationTabBase))
};

} // namespace CustomizationSystem::UI
