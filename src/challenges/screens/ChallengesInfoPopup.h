#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "challenges/ChallengeData.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace Combat { class GearUtility; struct StatData; }
namespace Challenges { class ChallengesService; class ChallengesUtility; }
namespace Rewards { class FallbackRewardService; class RewardContainer; }
// clang-format on

namespace Challenges::UI {

class ChallengesHubScreen;
class ChallengeInfoStatEntryController;

/// What a challenge is about before a ticket is spent on it: its mode, title and difficulty, everything its path can
/// give, and the player's stats beside those of the opponent it will meet.
class ChallengesInfoPopup : public UIScreenWith<const ChallengeData*> {
public:
    struct StatLine {
        const Combat::StatData* Stat = nullptr;
        Ref<ChallengeInfoStatEntryController> Line;

        DESCRIBE(StatLine, (), Stat, Line)
    };

private:
    void OnOpened() override;
    /// At its first opening.
    void SetUpOnce();
    void ShowRewards(const ChallengeData& challenge);
    void ShowStats(const ChallengeData& challenge);

    Inject<Combat::GearUtility> _gearUtility{this};
    Inject<ChallengesUtility> _challengesUtility{this};
    Inject<ChallengesHubScreen> _hub{this};
    Inject<Rewards::FallbackRewardService> _fallbackRewardService{this};
    Inject<ChallengesService> _challengesService{this};

    /// The stats compared, in this order.
    std::vector<StatLine> statEntryControllers;
    Ref<Button> closeButton;
    Ref<Rewards::RewardContainer> rewardContainer;
    Ref<Image> gameModeImage;
    Ref<Label> gameModeTitle;
    Ref<Label> difficultyTitle;
    Ref<Label> challengesTitle;
    Ref<Label> challengeDescription;

    bool _isReady = false;

    DESCRIBE(ChallengesInfoPopup, (UIScreenWith<const ChallengeData*>), statEntryControllers, closeButton,
             rewardContainer, gameModeImage, gameModeTitle, difficultyTitle, challengesTitle, challengeDescription)
};

} // namespace Challenges::UI
