/*
 * Waits for the season service to be ready, draws the badge once, and then redraws it on every
 * change event until the component is destroyed.
 */
#include "missions/screens/MissionTabBadge.h"

#include "missions/IMissionSeason.h"

namespace Missions::UI {

void MissionTabBadge::Awake() {}

void MissionTabBadge::Start() {
    RefreshWhenReady().Forget();
}

Task<> MissionTabBadge::RefreshWhenReady() {
    co_await Wait::Until([this] { return _seasonPassService && _seasonPassService->IsReady(); });
    // Removing the handler first keeps Refresh registered once, even if this runs again.
    _seasonPassService->OnChange.Unsubscribe(this, &MissionTabBadge::Refresh);
    _seasonPassService->OnChange.Subscribe(this, &MissionTabBadge::Refresh);
    Refresh();
}

void MissionTabBadge::OnDestroy() {
    if (_seasonPassService)
        _seasonPassService->OnChange.Unsubscribe(this, &MissionTabBadge::Refresh);
}

void MissionTabBadge::Refresh() {
    group->SetActive(_seasonPassService->IsMissionsClaimable() || _seasonPassService->IsDailyChestClaimable());
}

} // namespace Missions::UI
