/*
 * Declares the costume tab as a specialisation of the shared tab template. The overrides supply
 * what differs for costumes: where the list, the ownership and the active item come from, and how
 * details and preview are shown. The private part adds the delayed opening, the sorting by
 * fragments and the shine, which keep their own state here.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "rewards/customization/screens/CustomizationItemCostume.h"
#include "rewards/customization/screens/CustomizationTabBase.h"

// clang-format off
namespace Main { class BackgroundControllerCostume; class BackgroundRotateController; }
// clang-format on

namespace CustomizationSystem::UI {

/// The costumes: a turning character that the player can spin with a finger, and for a locked one the fragments
/// gathered towards it. The locked group can also be sorted by those fragments. A light sweeps over the preview now
/// and then.
class CustomizationTabCostumes final : public CustomizationTabBase<CostumeData, CustomizationItemCostume> {
public:
    Ref<Main::BackgroundRotateController> backgroundRotateController;
    Ref<Button> lockedProgressButton;
    Ref<Label> lockedProgressText;
    Ref<Label> progressText;
    Ref<Node> progressBar;
    Ref<Node> shard;
    Ref<Box> progressFill;
    Ref<RectTransform> shineTransform;
    // One sweep without the pause, shared evenly by its two halves. With the defaults, 0.6 out,
    // 0.6 in and a rest of 3 make a round of 4.2.
    float shineTweenDuration = 1.2f;
    float shineTweenInterval = 3;
    // The shine gathers speed on its way out and, with the ease below, slows down as it comes to
    // rest.
    Ease shineTweenStartEase = Ease::InQuad;
    Ease shineTweenEndEase = Ease::OutQuad;

protected:
    const std::vector<const CostumeData*>& GetAllItems() const override;
    bool HasItem(const CostumeData& item) const override { return _customizationService->HasCostume(item.Id); }
    // May be null; `OpenWhenReady` checks for that before it draws the details.
    const CostumeData* GetActiveItemData() const override { return _customizationService->GetActiveCostume(); }
    void SetActiveItemData(const CostumeData& item) override { _customizationService->SetActiveCostume(item); }
    std::span<const Shop::RewardType> GetRewardTypes() const override;
    std::string_view GetUnavailableMessage() const override { return "Costume is not available"; }
    void SubscribeServiceEvents() override;
    void UnsubscribeServiceEvents() override;
    void OnOpened() override;
    void OnClosed() override;
    void SetActions() override;
    void SetVisuals(const CostumeData& selected) override;
    void ShowPreview(const CostumeData& selected) override;
    void SortLockedItems(RarityFilter rarityFilter, std::vector<const CostumeData*>& sortedItems,
                         bool isAscendedProgress) override;
    void OnDestroy() override;

private:
    Task<> OpenWhenReady(CancellationToken token);
    void OnLockedProgressButtonClicked();
    void OnCostumeFragmentUpdated(const std::string& id, int fragmentAmount);
    void StartShine();

    // Tested before each use in the .cpp, so the list and the details work without a preview as
    // well.
    Inject<Main::BackgroundControllerCostume> _backgroundController{this, "Costumes"};

    // Kept only so that `OnDestroy` can stop it.
    Sequence _shineTween;
    // Holds a value from `OnOpened` until `OnClosed`, and is empty while the tab is closed.
    std::optional<CancellationSource> _cts;

    // Lists the public fields only; the preview, the sequence and the cancellation source are
    // state of the running tab and stay out.
    DESCRIBE(CustomizationTabCostumes, (CustomizationTabBase), backgroundRotateController, lockedProgressButton,
             lockedProgressText, progressText, progressBar, shard, progressFill, shineTransform, shineTweenDuration,
             shineTweenInterval, shineTweenStartEase, shineTweenEndEase)
};

} // namespace CustomizationSystem::UI
