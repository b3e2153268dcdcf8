#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "events/season_pass/SeasonPassData.h"
#include "shop/screens/widgets/RewardView.h"

// clang-format off
namespace Events::SeasonPass { class SeasonPassService; }
// clang-format on

namespace Events::SeasonPass::UI {

class SeasonPassScreen;

/// Where a level stands for the player's points: the highest level reached is `Current`.
enum class SeasonPassElementState : std::int32_t { Current = 0, Passed = 1, Locked = 2 };

/// One level of the reward track: its number between its free reward and its premium one, each with a claim button
/// once the level is reached. The premium reward of the level being reached is claimed once the next level is, but
/// at the last level, which has no next, it is claimed at once.
class SeasonPassElementUI : public Component {
public:
    void Start() override;

    /// The level counts from 1; `isLast` says it is the season's top level.
    void Init(const SeasonPassData& data, SeasonPassElementState state, int level, bool isLast,
              Ref<SeasonPassScreen> screen);
    void UpdateState(SeasonPassElementState state);
    void ClaimReward(bool isPremium);

    int GetLevel() const { return _level; }
    SeasonPassElementState GetState() const { return _state; }

private:
    Shop::Reward GetRewardToShow(const Shop::Reward& reward, bool isPremium) const;
    bool IsClaimed(bool isPremium) const;

    Inject<SeasonPassService> _seasonPassService{this};
    Inject<Instantiator> _instantiator{this};

    Ref<Node> rewardClaimableGroup;
    Ref<Node> premiumRewardClaimableGroup;
    Ref<Node> claimedGroup;
    Ref<Node> premiumClaimedGroup;
    Ref<Node> premiumShine;
    Ref<CanvasGroup> rewardCanvasGroup;
    Ref<CanvasGroup> premiumRewardCanvasGroup;
    Ref<Button> btnRewardClaim;
    Ref<Button> btnPremiumRewardClaim;
    Ref<Box> imgLevelHolder;
    Ref<Shop::UI::RewardView> rewardView;
    Ref<Shop::UI::RewardView> premiumRewardView;
    Ref<Label> txtLevel;
    Color levelHolderNormal = Color::White;
    Color levelHolderLocked = Color::White;
    /// The alpha of a claimed reward.
    float claimedTransparency = 0.5f;

    SeasonPassElementState _state = SeasonPassElementState::Locked;
    Ref<SeasonPassScreen> _seasonPassScreen;
    int _level = 0;
    bool _isLast = false;
    bool _hasReward = false;
    bool _hasPremiumReward = false;
    bool _isWired = false;

    DESCRIBE(SeasonPassElementUI, (Component), rewardClaimableGroup, premiumRewardClaimableGroup, claimedGroup,
             premiumClaimedGroup, premiumShine, rewardCanvasGroup, premiumRewardCanvasGroup, btnRewardClaim,
             btnPremiumRewardClaim, imgLevelHolder, rewardView, premiumRewardView, txtLevel, levelHolderNormal,
             levelHolderLocked, claimedTransparency)
};

} // namespace Events::SeasonPass::UI
