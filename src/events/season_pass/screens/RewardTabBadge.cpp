/*
 * Keeps the badge hidden until the season pass service is there and ready, then redraws it on
 * every change the service raises. Start begins the wait, and destroying the component ends it.
 */
#include "events/season_pass/screens/RewardTabBadge.h"

#include "events/season_pass/SeasonPassService.h"

namespace Events::SeasonPass::UI {

void RewardTabBadge::Awake() {
    group->SetActive(false);
}

void RewardTabBadge::Start() {
    RefreshWhenReady().Forget();
}

void RewardTabBadge::OnDestroy() {
    // The badge may be destroyed before a service ever came, hence the check.
    if (_seasonPassService)
        _seasonPassService->OnChange.Unsubscribe(this);
}

Task<> RewardTabBadge::RefreshWhenReady() {
    co_await Wait::Until([this] { return _seasonPassService && _seasonPassService->IsReady(); }, GetDestroyToken());
    // Subscribing does not draw the present state, so the Refresh below does it once by hand.
    _seasonPassService->OnChange.Subscribe(this, &RewardTabBadge::Refresh);
    Refresh();
}

void RewardTabBadge::Refresh() {
    // Uses the service unchecked: call this only once the wait above has finished.
    group->SetActive(_seasonPassService->IsBattlePassClaimable());
}

} // namespace Events::SeasonPass::UI
