#include "challenges/screens/ChallengesInfoPopup.h"

#include "challenges/ChallengesUtility.h"
#include "challenges/difficulty/ChallengesDifficultyService.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "challenges/screens/entries/ChallengesEntryController.h"
#include "challenges/screens/widgets/ChallengeInfoStatEntryController.h"
#include "combat/gear/GearUtility.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/reveal/screens/RewardContainer.h"

namespace Challenges::UI {
namespace {

constexpr const char* LevelNames[] = {"Easy", "Medium", "Hard", "VeryHard"};

} // namespace

void ChallengesInfoPopup::OnReady() {
    if (std::exchange(_isReady, true))
        return;
    closeButton->OnClick.Subscribe(this, &ChallengesInfoPopup::Close);
}

void ChallengesInfoPopup::OnOpened() {
    InjectedUIScreenWith::OnOpened();
    OnReady();
    const ChallengeData& challenge = *Parameters;
    const ChallengesEntryController& entry = _hub->GetEntry(challenge);
    gameModeTitle->SetText(challenge.GetGameModeString());
    challengesTitle->SetText(challenge.ChallengeTitle);
    challengeDescription->SetText(challenge.Description);
    // The level that the entry shows; the entry already turned a finished path or a missing difficulty into Easy.
    const int level = std::clamp(entry.DifficultyLevel, 0, 3);
    difficultyTitle->SetText(fmt::format("Difficulty: {}", LevelNames[level]));
    gameModeImage->SetSprite(_challengesUtility->GetModeData(challenge).Banner);
    ShowRewards(challenge);
    ShowStats(challenge);
}

void ChallengesInfoPopup::ShowRewards(const ChallengeData& challenge) {
    std::vector<std::shared_ptr<Rewards::RawRewardData>> pool;
    for (const ChallengePathNode& node : challenge.ChallengePath()) {
        const RewardDataPtr reward = _fallbackRewardService->GetReward(_challengesUtility->GetRewardFromChallengeNode(node));
        if (!reward)
            continue;
        pool.push_back(_challengesUtility->GetRawRewardFromRewardNode(_challengesUtility->GetRewardNodeFromData(*reward)));
    }
    rewardContainer->Initialize(pool, true);
}

void ChallengesInfoPopup::ShowStats(const ChallengeData& challenge) {
    const auto opponent = _challengesDifficultyService->PopulateOpponentStats(challenge);
    for (const StatLine& line : statEntryControllers) {
        const float own = _gearUtility->GetTotalStat(*line.Stat);
        // A stat that the sizing leaves out is one the opponent shares with the player.
        const auto found = opponent.find(line.Stat->Id);
        line.Line->Setup(own, found != opponent.end() ? found->second : own);
    }
}

} // namespace Challenges::UI
