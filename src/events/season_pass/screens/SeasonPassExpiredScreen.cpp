#include "events/season_pass/screens/SeasonPassExpiredScreen.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "events/season_pass/SeasonPassService.h"
#include "shop/screens/ShopRewardSequence.h"
#include "shop/screens/widgets/RewardView.h"

namespace Events::SeasonPass::UI {
namespace {

/// Not the screen's, which has closed by then: the rewards are the player's once their flags are set, whatever
/// happens to the screens.
Task<> GrantAll(Ref<Instantiator> instantiator, Ref<Node> host, std::vector<Shop::Reward> rewards) {
    const Owned<Shop::UI::ShopRewardSequence> sequence = instantiator->Make<Shop::UI::ShopRewardSequence>(host);
    co_await sequence->GiveRewards(SeasonPassExpiredScreen::Placement, std::move(rewards),
                                   Shop::UI::ShopRewardSequence::OwnedCosmetics::GiveWay);
}

} // namespace

void SeasonPassExpiredScreen::OnCreated() {
    btnClaim->OnClick.Subscribe(this, &SeasonPassExpiredScreen::Claim);
}

void SeasonPassExpiredScreen::OnOpened() {
    _isClaiming = false;
    // A second ended season must not show the first one's rewards.
    ClearRewardViews();
    const std::vector<Shop::Reward> rewards = _seasonPassService->GetUnclaimedRewards(Parameters.EventId);
    if (rewards.empty()) {
        Close();
        return;
    }
    for (const Shop::Reward& reward : rewards) {
        const Ref<Shop::UI::RewardView> view = rewardViewTemplate.Instantiate(rewardContent);
        try {
            view->Init(reward);
        } catch (const std::exception& error) {
            Log::Warning("The ended season '{}' cannot show a reward: {}", Parameters.EventId, error.what());
            view->GetNode().SetActive(false);
        }
    }
}

void SeasonPassExpiredScreen::ClearRewardViews() {
    std::vector<Ref<Node>> views;
    for (const Owned<Node>& child : rewardContent->GetChildren())
        views.push_back(child.GetRef());
    for (const Ref<Node>& view : views)
        view->DestroyNow();
}

void SeasonPassExpiredScreen::Claim() {
    if (std::exchange(_isClaiming, true))
        return;
    // Taken before the screen closes: the close lets the pass forget the ended season.
    std::vector<Shop::Reward> rewards = _seasonPassService->ClaimUnclaimedRewards(Parameters.EventId);
    Close();
    // Hosted by the menu's canvas, which outlives this screen: the rewards fly from the middle of the landing.
    GrantAll(_instantiator, &_uiFrame->GetCanvasRoot(), std::move(rewards)).Forget();
}

} // namespace Events::SeasonPass::UI
