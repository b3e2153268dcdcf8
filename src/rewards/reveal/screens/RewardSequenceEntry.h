#pragma once

#include "app/Prelude.h"
#include "core/rewards/RewardInfo.h"
#include "engine/ui/Ui.h"

namespace Combat {
class GearSave;
struct GearData;
} // namespace Combat

namespace Rewards {

/// One reward popping out of an opened chest: a currency with its amount, or a gear card with the copies gained. It
/// stays hidden until the reveal brings it in, and its copies bar fills as it appears.
class RewardSequenceEntry : public Component {
public:
    void Setup(const IRewardInfo* rewardInfo);
    /// Grows it from nothing.
    void PopIn();
    /// Brings it to its full size at once.
    void ShowInFull();

    void OnDisable() override;

private:
    void Reveal();
    void SetupGear(const struct GearRewardInfo& info);
    void AnimateCopies(const Combat::GearData& gear, int gained);

    Inject<Combat::GearSave> _gearSave{this};

    Ref<Node> scaleRoot;
    Ref<Node> gearCard;
    Ref<Box> gearBackground;
    Ref<Image> gearIcon;
    Ref<Label> gearName;
    Ref<ProgressBar> copiesBar;
    Ref<Label> copiesText;
    Ref<Label> countText;
    /// What holds the count.
    Ref<Node> countBadge;
    Ref<Node> currencyEntryController;
    Ref<Image> currencyIcon;
    Ref<Label> currencyText;
    float copiesFillSeconds = 0.6f;
    float popSeconds = 0.4f;

    std::function<void()> _enableAction;

    DESCRIBE(RewardSequenceEntry, (Component), scaleRoot, gearCard, gearBackground, gearIcon, gearName, copiesBar,
             copiesText, countText, countBadge, currencyEntryController, currencyIcon, currencyText, copiesFillSeconds,
             popSeconds)
};

} // namespace Rewards
