#pragma once

#include "challenges/screens/entries/ChallengesEntryController.h"

// clang-format off
namespace Challenges { class DailyChallengeService; }
namespace Rewards { class FallbackRewardService; }
// clang-format on

namespace Challenges::UI {

/// The day's one-match challenge: its ticket price, a tick once won, a cross once lost with a reset for gems, and the
/// time left in the day.
class DailyChallengeEntryController : public ChallengesEntryController {
public:
    void OnReady() override;
    void OnDestroy() override;
    void Setup(const ChallengeData& challenge, std::string saveId) override;
    void SetupCompletedState() override;
    /// Only while the day runs, by the clock.
    bool CanPlay() const override;
    bool IsEventRunning() const override;

private:
    void UpdateTimer();

    Inject<Rewards::FallbackRewardService> _fallbackRewardService{this};
    Inject<DailyChallengeService> _boundDailyService{this, WhileBound};

    Ref<Image> bg;
    Ref<Button> resetButton;
    Ref<Label> challengeTitle;
    Ref<Label> ticketCountText;
    Ref<Label> resetGemCountText;
    Ref<Node> successContent;
    Ref<Node> failedContent;

    Ref<DailyChallengeService> _dailyChallengeService;
    std::string _ticketFormat;
    std::string _gemFormat;

    DESCRIBE(DailyChallengeEntryController, (ChallengesEntryController), bg, resetButton, challengeTitle,
             ticketCountText, resetGemCountText, successContent, failedContent)
};

} // namespace Challenges::UI
