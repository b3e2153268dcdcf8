/*
 * Draws one level row of the reward track and handles claims on its free and premium sides. Init
 * stores the level and which sides have a reward, then UpdateState works out buttons, marks and
 * fading from the row's state and the claimed flags in the save. A click goes to ClaimReward,
 * which claims through the service, redraws the row and starts a detached reward sequence. Rows
 * are reused, so each Init must overwrite what the previous level left behind.
 */
#include "events/season_pass/screens/SeasonPassElementUI.h"

#include "events/season_pass/SeasonPassSave.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/screens/SeasonPassScreen.h"
#include "shop/screens/ShopRewardSequence.h"
#include "shop/screens/widgets/RewardView.h"

namespace Events::SeasonPass::UI {
namespace {

constexpr float CurrentLevelScale = 1.2f;

/// Not the row's: a row is reused for another level as the list scrolls, and the reward is the player's already.
Task<> Grant(Ref<Instantiator> instantiator, Ref<SeasonPassScreen> screen, Ref<Node> fallbackHost, Shop::Reward reward,
             std::string placement) {
    const Owned<Shop::UI::ShopRewardSequence> sequence =
        screen ? instantiator->Make<Shop::UI::ShopRewardSequence>(&screen->GetNode(), screen->GetCurrencyBars())
               : instantiator->Make<Shop::UI::ShopRewardSequence>(fallbackHost);
    co_await sequence->GiveReward(std::move(reward), std::move(placement));
}

// An empty reward hides the view without initialising it; a later real reward turns it on again.
void ShowReward(Shop::UI::RewardView& view, const Shop::Reward& reward) {
    view.GetNode().SetActive(reward.rewardType != Shop::RewardType::None);
    if (reward.rewardType != Shop::RewardType::None)
        view.Init(reward);
}

} // namespace

void SeasonPassElementUI::Start() {
    // A second Start would subscribe both buttons again, and one click would then call ClaimReward
    // twice.
    if (std::exchange(_isWired, true))
        return;
    btnRewardClaim->OnClick.Subscribe(this, [this] { ClaimReward(false); });
    btnPremiumRewardClaim->OnClick.Subscribe(this, [this] { ClaimReward(true); });
}

void SeasonPassElementUI::Init(const SeasonPassData& data, SeasonPassElementState state, int level, bool isLast,
                               Ref<SeasonPassScreen> screen) {
    _seasonPassScreen = std::move(screen);
    _level = level;
    _isLast = isLast;
    _hasReward = data.reward.rewardType != Shop::RewardType::None;
    _hasPremiumReward = data.premiumReward.rewardType != Shop::RewardType::None;
    // Must follow the assignments above: it reads the claimed flags by _level and the buttons
    // depend on _isLast and the two reward flags.
    UpdateState(state);
    // The reward views are filled only here. A claim calls UpdateState alone, so the picture shown
    // before the claim stays until the next Init.
    ShowReward(*rewardView, GetRewardToShow(data.reward, false));
    ShowReward(*premiumRewardView, GetRewardToShow(data.premiumReward, true));
    txtLevel->SetText(fmt::format("{}", level));
}

/// A row still to claim shows what it will give; a claimed one shows itself.
Shop::Reward SeasonPassElementUI::GetRewardToShow(const Shop::Reward& reward, bool isPremium) const {
    // Without a service there is nothing to convert the reward with, so it is shown as configured.
    return IsClaimed(isPremium) || !_seasonPassService ? reward : _seasonPassService->GetRewardToGive(reward);
}

// Free and premium have separate flags for the same level. With no service or no save the reward
// counts as unclaimed.
bool SeasonPassElementUI::IsClaimed(bool isPremium) const {
    const Ref<SeasonPassSave> save = _seasonPassService ? _seasonPassService->GetSave() : nullptr;
    if (!save)
        return false;
    return (isPremium ? save->GetPremiumSeasonPassItemClaimed(_level) : save->GetSeasonPassItemClaimed(_level)).Get();
}

void SeasonPassElementUI::UpdateState(SeasonPassElementState state) {
    _state = state;
    // Undoes what an earlier state may have left: a row that was Current is still enlarged, and
    // one that was Locked still has the locked colour. The premium button starts hidden and only
    // the cases below show it.
    imgLevelHolder->GetNode().SetLocalScale(Vec3{1});
    imgLevelHolder->color = levelHolderNormal;
    btnPremiumRewardClaim->GetNode().SetActive(false);
    switch (state) {
    // Returns early, so a locked row shows no claim button group or claimed mark on either side,
    // whatever the save says, and stays at full alpha.
    case SeasonPassElementState::Locked:
        imgLevelHolder->color = levelHolderLocked;
        for (const Ref<Node>& group :
             {rewardClaimableGroup, premiumRewardClaimableGroup, claimedGroup, premiumClaimedGroup})
            group->SetActive(false);
        premiumShine->SetActive(true);
        rewardCanvasGroup->alpha = 1;
        premiumRewardCanvasGroup->alpha = 1;
        return;
    case SeasonPassElementState::Passed: btnPremiumRewardClaim->GetNode().SetActive(true); break;
    case SeasonPassElementState::Current:
        imgLevelHolder->GetNode().SetLocalScale(Vec3{CurrentLevelScale});
        // The last level has no next one to wait for: its premium reward is claimed at once.
        btnPremiumRewardClaim->GetNode().SetActive(_isLast);
        break;
    // Reached only by a value outside the enum's three.
    default: throw std::out_of_range{"state"};
    }
    const bool claimed = IsClaimed(false);
    const bool premiumClaimed = IsClaimed(true);
    // A side the season config left out shows neither a claim button nor a claimed mark.
    rewardClaimableGroup->SetActive(_hasReward && !claimed);
    premiumRewardClaimableGroup->SetActive(_hasPremiumReward && !premiumClaimed);
    claimedGroup->SetActive(_hasReward && claimed);
    premiumClaimedGroup->SetActive(_hasPremiumReward && premiumClaimed);
    premiumShine->SetActive(_hasPremiumReward && !premiumClaimed);
    // Takes back the button that the switch may have shown, when the premium reward is already
    // claimed or does not exist.
    if (premiumClaimed || !_hasPremiumReward)
        btnPremiumRewardClaim->GetNode().SetActive(false);
    rewardCanvasGroup->alpha = claimed ? claimedTransparency : 1;
    premiumRewardCanvasGroup->alpha = premiumClaimed ? claimedTransparency : 1;
}

// Checks again what the buttons already reflect, as this method is public and can be called
// without a click.
void SeasonPassElementUI::ClaimReward(bool isPremium) {
    if (_state == SeasonPassElementState::Locked || !(isPremium ? _hasPremiumReward : _hasReward) ||
        IsClaimed(isPremium))
        return;
    // The service sets the flag before it hands the reward over, tells analytics and raises its change.
    const std::optional<Shop::Reward> reward = _seasonPassService->ClaimLevelReward(_level, isPremium);
    // Redraws with the state unchanged: what differs now is the claimed flag read from the save.
    // It runs even when the service returned no reward.
    UpdateState(_state);
    if (!reward || reward->rewardType == Shop::RewardType::None)
        return;
    // Level 5 gives "season_pass_reward_5" for the free side and "season_pass_reward_5_premium"
    // for the premium one.
    const std::string placement =
        isPremium ? fmt::format("season_pass_reward_{}_premium", _level) : fmt::format("season_pass_reward_{}", _level);
    Grant(_instantiator, _seasonPassScreen, &GetNode(), *reward, placement).Forget();
}

} // namespace Events::SeasonPass::UI
