/*
 * Fills the info popup from the challenge handed over as its parameter: texts and banner first,
 * then the rewards along the path, then the player's stats beside the opponent's. Everything is
 * read anew at each opening, and only the close button is wired once. The difficulty comes from
 * the hub's entry where there is one, so that both show the same level.
 */
#include "challenges/screens/ChallengesInfoPopup.h"

#include "challenges/ChallengesService.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "challenges/screens/entries/ChallengesEntryController.h"
#include "challenges/screens/widgets/ChallengeInfoStatEntryController.h"
#include "combat/gear/GearUtility.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/reveal/screens/RewardContainer.h"
#include "world/modes/ModeData.h"

namespace Challenges::UI {
void ChallengesInfoPopup::SetUpOnce() {
    if (std::exchange(_isReady, true))
        return;
    // Subscribed once, as the screen can open many times and each further subscription would call
    // Close again per click.
    closeButton->OnClick.Subscribe(this, [this] { Close(); });
}

void ChallengesInfoPopup::OnOpened() {
    SetUpOnce();
    // Whoever opens the popup must pass a challenge; the entry's info button checks for one first.
    const ChallengeData& challenge = *Parameters;
    const ChallengesEntryController* entry = _hub->FindEntry(&challenge);
    gameModeTitle->SetText(challenge.GetGameModeString());
    challengesTitle->SetText(challenge.ChallengeTitle);
    challengeDescription->SetText(challenge.Description);
    // The level that the entry shows, which is Easy for a challenge without a difficulty and the last match's for a
    // finished path.
    const Combat::DifficultyLevel level =
        entry ? entry->DifficultyLevel : _challengesService->GetDifficultyLevelInfo(challenge);
    difficultyTitle->SetText(fmt::format("Difficulty: {}", EnumName(level)));
    gameModeImage->SetSprite(_challengesUtility->GetModeData(challenge).Banner);
    ShowRewards(challenge);
    ShowStats(challenge);
}

void ChallengesInfoPopup::ShowRewards(const ChallengeData& challenge) {
    std::vector<std::shared_ptr<Rewards::RawRewardData>> pool;
    for (const ChallengePathNode& node : challenge.ChallengePath()) {
        // Goes through the fallback service, so the popup lists what it returns for a node's
        // reward; a node that yields nothing is skipped.
        const RewardDataPtr reward =
            _fallbackRewardService->GetReward(_challengesUtility->GetRewardFromChallengeNode(node));
        if (!reward)
            continue;
        const App::RewardNode record = ChallengesUtility::GetRewardNodeFromData(*reward);
        // The cast only drops const for the container's list; it shares the same object and copies
        // nothing.
        pool.push_back(
            std::const_pointer_cast<Rewards::RawRewardData>(ChallengesUtility::GetRawRewardFromRewardNode(record)));
    }
    rewardContainer->Initialize(pool, true);
}

void ChallengesInfoPopup::ShowStats(const ChallengeData& challenge) {
    const OpponentStats opponent = _challengesService->GetDisplayedOpponentStats(challenge);
    for (const StatLine& line : statEntryControllers) {
        // With an own value of 120 and no such stat in the opponent's set, the line compares 120
        // with 120.
        const float own = _gearUtility->GetTotalStat(line.Stat);
        // A stat that the sizing leaves out is one the opponent shares with the player.
        line.Line->Setup(own, opponent.GetOr(line.Stat, own));
    }
}

} // namespace Challenges::UI
