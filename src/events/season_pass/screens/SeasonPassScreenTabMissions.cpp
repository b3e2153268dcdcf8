#include "events/season_pass/screens/SeasonPassScreenTabMissions.h"

#include "engine/base/ScopeExit.h"
#include "events/season_pass/SeasonPassSave.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/screens/SeasonPassDailyChestUI.h"
#include "events/season_pass/screens/SeasonPassScreen.h"
#include "missions/screens/MissionContainer.h"

namespace Events::SeasonPass::UI {

Task<> SeasonPassScreenTabMissions::Refresh(Ref<SeasonPassScreen> screen) {
    _isReady = false;
    if (!std::exchange(_isWired, true))
        btnClaimDailyChest->OnClick.Subscribe(this, &SeasonPassScreenTabMissions::OnClaimClicked);
    co_await Wait::Until([this] { return _seasonPassService->IsReady(); }, GetDestroyToken());
    _seasonPassService->RecordVisit(SeasonPassService::GetTodayOfMonth());
    const Ref<SeasonPassSave> save = _seasonPassService->GetSave();
    dailyChestProgress->SetValueWithoutNotify(static_cast<float>(save ? save->GetVisitStreak().Get() : -1));
    const int weekStart = _seasonPassService->GetVisitWeekStart();
    for (std::size_t i = 0; i < dailyChests.size(); ++i) {
        const int day = weekStart + static_cast<int>(i);
        dailyChests[i]->Init(_seasonPassService->GetDailyChest(day), day, screen);
    }
    UpdateClaimButton();
    for (const Ref<Missions::UI::MissionContainer>& list :
         missionLists->GetComponentsInChildren<Missions::UI::MissionContainer>(Inactive::Include))
        list->SetScreen(screen);
    _isReady = true;
}

void SeasonPassScreenTabMissions::UpdateClaimButton() {
    const bool any = std::ranges::any_of(dailyChests, [](const Ref<SeasonPassDailyChestUI>& chest) {
        return !chest->IsClaimed() && chest->IsClaimable();
    });
    btnClaimDailyChest->GetNode().SetActive(any);
}

void SeasonPassScreenTabMissions::OnClaimClicked() {
    if (!std::exchange(_isClaiming, true))
        ClaimAll().Forget();
}

Task<> SeasonPassScreenTabMissions::ClaimAll() {
    // Cleared however the claims end: a reveal that fails must not leave the button dead for good.
    const ScopeExit done{[this] { _isClaiming = false; }};
    for (const Ref<SeasonPassDailyChestUI>& chest : dailyChests)
        if (chest)
            co_await chest->TryClaim();
    btnClaimDailyChest->GetNode().SetActive(false);
}

} // namespace Events::SeasonPass::UI
