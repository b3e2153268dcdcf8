#pragma once

#include "rewards/customization/screens/CustomizationItemBase.h"

// clang-format off
namespace Content { class AddressableProviderBase; }
// clang-format on

namespace CustomizationSystem::UI {

/// A costume's cell, with the fragments gathered towards a costume not yet owned. Its picture may have to download.
class CustomizationItemCostume final : public CustomizationItemBase<CostumeData, CustomizationItemCostume> {
public:
    Ref<Node> progressGroup;
    Ref<Box> progressFill;
    Ref<Label> progressLabel;

    bool HasItem() const override { return _customizationService->HasCostume(_itemData->Id); }
    void Unregister() override;

    /// Shown only while the costume is not owned: "3/10".
    void SetProgressBar(const CostumeData& data, bool hasCostume, int fragmentCount);

protected:
    void SetVisuals(const CostumeData& data) override;
    void SetActions() override;

private:
    Task<> LoadIcon(std::string key, bool owned);
    void OnActiveCostumeChanged(const std::string& costumeId);
    void OnCostumeFragmentUpdated(const std::string& costumeId, int fragmentCount);

    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};

    DESCRIBE(CustomizationItemCostume, (CustomizationItemBase), progressGroup, progressFill, progressLabel)
};

} // namespace CustomizationSystem::UI
