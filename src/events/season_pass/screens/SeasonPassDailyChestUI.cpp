/*
 * Draws one daily chest card and claims its chest. The service decides by day whether the chest
 * can be claimed, while the save records the claim under the chest data's id. UpdateVisual derives
 * the whole look from those two answers, so it can be called again whenever either may have
 * changed. A claim goes through the service first, then redraws the card, then plays the reward
 * sequence.
 */
#include "events/season_pass/screens/SeasonPassDailyChestUI.h"

#include "engine/animation/Animator.h"
#include "events/season_pass/SeasonPassSave.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/screens/SeasonPassScreen.h"
#include "rewards/chests/ChestData.h"
#include "shop/screens/ShopRewardSequence.h"

namespace Events::SeasonPass::UI {
namespace {

constexpr int VisitWeek = 7;

// Turns the day counted from 0 into a visit counted from 1: day 2 gives "D3", day 6 is visit 7 and
// gives "Week1", day 13 gives "Week2".
std::string DayText(int day) {
    const int visit = day + 1;
    return visit % VisitWeek == 0 ? fmt::format("Week{}", visit / VisitWeek) : fmt::format("D{}", visit);
}

} // namespace

// The data is kept as a pointer, not copied, so it must outlive its use here. Null is allowed: the
// card then counts as neither claimed nor claimable and shows the normal sprite.
void SeasonPassDailyChestUI::Init(const DailyChestData* data, int day, Ref<SeasonPassScreen> screen) {
    _data = data;
    _day = day;
    _seasonPassScreen = std::move(screen);
    UpdateVisual();
}

bool SeasonPassDailyChestUI::IsClaimed() const {
    const Ref<SeasonPassSave> save = _seasonPassService ? _seasonPassService->GetSave() : nullptr;
    return _data && save && save->GetDailyChestClaimed(_data->id).Get();
}

bool SeasonPassDailyChestUI::IsClaimable() const {
    return _data && _seasonPassService && _seasonPassService->IsDailyChestClaimable(_day);
}

void SeasonPassDailyChestUI::UpdateVisual() {
    const bool claimed = IsClaimed();
    // Claimed wins over claimable, so the two groups are never lit together.
    const bool claimable = !claimed && IsClaimable();
    txtDay->SetText(DayText(_day));
    // Each day shows its own chest; the template's picture stands in for a chest that the game lacks.
    const Rewards::ChestData* chest = _data ? _chestDatabase->TryGetChestData(_data->chestId) : nullptr;
    const Sprite* normal = chest && chest->ChestVisualData.Icon ? chest->ChestVisualData.Icon : normalSprite;
    // A claimed card without a claimed sprite falls back to the normal picture; the claimed group
    // still marks it.
    imgIcon->SetSprite(claimed && claimedSprite ? claimedSprite : normal);
    claimedGroup->SetActive(claimed);
    availableToClaimGroup->SetActive(claimable);
    claimableAnimation->SetEnabled(claimable);
    // The animation may be switched off in mid-pulse, so the scale is put back to 1.
    if (!claimable)
        claimableAnimation->GetNode().SetLocalScale(Vec3{1});
}

Task<> SeasonPassDailyChestUI::TryClaim() {
    // An empty answer means that nothing was claimed, and the card stays as it is.
    const std::optional<std::string> chestId = _seasonPassService->ClaimDailyChest(_day);
    if (!chestId)
        co_return;
    UpdateVisual();
    // Granted in full before the reveal shows: a quit during it loses nothing.
    const Owned<Shop::UI::ShopRewardSequence> sequence =
        _seasonPassScreen ? _instantiator->Make<Shop::UI::ShopRewardSequence>(&_seasonPassScreen->GetNode(),
                                                                              _seasonPassScreen->GetCurrencyBars())
                          : _instantiator->Make<Shop::UI::ShopRewardSequence>(&GetNode());
    // The sequence is owned by this coroutine and must live until the wait ends. The placement
    // uses the day counted from 0, so the card labelled "D3" reports "daily_chest_day_2".
    co_await sequence->GiveReward(Shop::Reward{.rewardType = Shop::RewardType::Chest, .id = *chestId, .amount = 1},
                                  fmt::format("daily_chest_day_{}", _day));
}

} // namespace Events::SeasonPass::UI
