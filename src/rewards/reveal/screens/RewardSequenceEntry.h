#pragma once

#include "app/Prelude.h"
#include "combat/gear/screens/GearEntryController.h"
#include "core/rewards/RewardInfo.h"
#include "engine/ui/Ui.h"

namespace Rewards {

struct GearRewardInfo;

/// One reward popping out of an opened chest: a currency with its amount, or the gear card with the copies gained. It
/// stays hidden until the reveal brings it in, and the card counts its copies up as it appears.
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
    void SetupGear(const GearRewardInfo& info);

    Inject<Combat::GearSave> _gearSave{this};

    Ref<Node> scaleRoot;
    Ref<Combat::GearEntryController> gearEntryController;
    /// The item's name under its card.
    Ref<Label> gearName;
    Ref<Label> countText;
    /// What holds the count.
    Ref<Node> countBadge;
    Ref<Node> currencyEntryController;
    Ref<Image> currencyIcon;
    Ref<Label> currencyText;
    float popSeconds = 0.4f;

    std::function<void()> _enableAction;

    DESCRIBE(RewardSequenceEntry, (Component), scaleRoot, gearEntryController, gearName, countText, countBadge,
             currencyEntryController, currencyIcon, currencyText, popSeconds)
};

} // namespace Rewards
