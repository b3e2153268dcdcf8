/*
 * Puts a page on the debug console whose actions shift the trophy balance and then bring the road
 * into line with it. Unlocking tops the balance up, claims entry by entry up to it and reloads the
 * menu; resetting takes the balance and the shown count to 0 and reloads without claiming. The
 * claims keep their place in RewardPathSave, so each pass starts from what the one before it
 * stored.
 */
#include "progression/road/DebugRewardPathOptions.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/shell/state/ProjectInfo.h"
#include "core/currency/CurrencySave.h"
#include "engine/debug/DebugConsole.h"
#include "progression/road/RewardPathManager.h"
#include "progression/road/RewardPathSave.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/road/RewardPathUtil.h"
#include "rewards/granting/RewardProcessor.h"

namespace Progression {

void DebugRewardPathOptions::OnReady() {
    DebugPage page{"Reward Path"};
    page.AddAction("Unlock All", [this] { UnlockAll(); });
    page.AddNumber("Trophy Target", _trophyTarget);
    page.AddAction("Unlock At Count", [this] { UnlockAtCount(_trophyTarget); });
    page.AddAction("Reset", [this] { Reset(); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugRewardPathOptions::UnlockAll() {
    // The fixed rewards are sorted by threshold, so the last one is the highest; the looped ones
    // after it have no end to unlock.
    UnlockAtCount(_rewardPathManager->GetCurrentPath().Rewards.back().TrophyThreshold);
}

void DebugRewardPathOptions::UnlockAtCount(int trophies) {
    const std::string& trophy = _currencyDatabase->Trophy()->Uid;
    // Trophies are only added here: with 120 held and a count of 100, missing is -20, the balance
    // stays, and the claims below still run up to 120.
    const float missing = static_cast<float>(trophies) - _currencySave->GetValue(trophy);
    if (missing > 0)
        _currencySave->ChangeCurrency(trophy, missing, Source);
    ProcessClaims();
    ReloadMenu();
}

void DebugRewardPathOptions::Reset() {
    _rewardPathSave->UpdateLastProcessedTrophies(0);
    const std::string& trophy = _currencyDatabase->Trophy()->Uid;
    _currencySave->ChangeCurrency(trophy, -_currencySave->GetValue(trophy), Source);
    ReloadMenu();
}

/// The road screen's climb, without the animation or the screens.
void DebugRewardPathOptions::ProcessClaims() {
    const float balance = _currencySave->GetValue(_currencyDatabase->Trophy()->Uid);
    for (bool more = true; more;) {
        const auto start = static_cast<float>(_rewardPathSave->GetLastProcessedTrophies());
        float target = balance;
        more = false;
        const int next = _rewardPathUtil->GetLastClaimedRewardIndex() + 1;
        const RewardPathEntry entry = _rewardPathUtil->GetRewardPathEntryAtIndex(next);
        // Strictly above, so a balance that equals the threshold leaves `more` false: with entries
        // at 10 and 30 and a balance of 30, the first pass claims 10, and the second claims 30 and
        // is the last.
        if (next < _rewardPathUtil->GetTotalIndexes() && target > static_cast<float>(entry.TrophyThreshold)) {
            target = static_cast<float>(entry.TrophyThreshold);
            more = true;
        }
        if (std::abs(start - target) < 0.001f)
            return;
        if (next < _rewardPathUtil->GetTotalIndexes() && balance >= static_cast<float>(entry.TrophyThreshold)) {
            _rewardPathSave->UpdateLastProcessedTrophies(entry.TrophyThreshold);
            _rewardProcessor->ProcessRewardData(entry.Reward, Source);
            _rewardPathUnlockInfo->UpdateInfos();
        } else {
            _rewardPathSave->UpdateLastProcessedTrophies(static_cast<int>(balance));
        }
    }
}

void DebugRewardPathOptions::ReloadMenu() {
    _projectInfo->RefreshContext(ContextType::Boot);
    _sceneLoader->ChangeScene("MainScene");
}

} // namespace Progression
