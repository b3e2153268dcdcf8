/*
 * Opens the trophy road's screen and waits until it closes, or ends the step at once when the
 * claims report no progress to show.
 */
#include "progression/road/screens/RewardPathService.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "progression/road/RewardPathClaims.h"
#include "progression/road/screens/RewardPathScreen.h"

namespace Progression {

Task<> RewardPathService::Run(MatchOutcome /*outcome*/) {
    if (!_claims->HasProgressToShow())
        co_return;
    const Ref<RewardPathScreen> screen = _uiFrame->Open<RewardPathScreen>({.AutoOpened = true});
    co_await screen->WaitForClose();
}

} // namespace Progression
