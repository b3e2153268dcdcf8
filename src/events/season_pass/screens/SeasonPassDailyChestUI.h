#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "events/season_pass/SeasonPassData.h"

// clang-format off
namespace Events::SeasonPass { class SeasonPassService; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Events::SeasonPass::UI {

class SeasonPassScreen;

/// One visit chest above the missions: its day ("D3", or "Week1" on the seventh), its chest, and whether it is claimed
/// or may be claimed now.
class SeasonPassDailyChestUI : public Component {
public:
    /// The day counts visits from 0.
    void Init(const DailyChestData* data, int day, Ref<SeasonPassScreen> screen);
    void UpdateVisual();
    bool IsClaimed() const;
    bool IsClaimable() const;
    /// Grants the chest and shows what it gave; ends once that reveal has closed. Nothing when it is not claimable.
    Task<> TryClaim();

private:
    Inject<SeasonPassService> _seasonPassService{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<Instantiator> _instantiator{this};

    Ref<Label> txtDay;
    Ref<Image> imgIcon;
    const Sprite* claimedSprite = nullptr;
    const Sprite* normalSprite = nullptr;
    Ref<Node> claimedGroup;
    Ref<Node> availableToClaimGroup;
    Ref<Engine::Animator> claimableAnimation;

    int _day = 0;
    const DailyChestData* _data = nullptr;
    Ref<SeasonPassScreen> _seasonPassScreen;

    DESCRIBE(SeasonPassDailyChestUI, (Component), txtDay, imgIcon, claimedSprite, normalSprite, claimedGroup,
             availableToClaimGroup, claimableAnimation)
};

} // namespace Events::SeasonPass::UI
