#pragma once

#include "challenges/screens/entries/ChallengesEntryController.h"
#include "challenges/screens/widgets/ChallengeRewardEntryController.h"
#include "challenges/screens/widgets/ChallengeTrophyUnlockController.h"
#include "core/currency/CurrencySave.h"
#include "core/toolbox/pools/GenericPool.h"
#include "engine/ui/effects/UiEffect.h"
#include "engine/ui/scroll/ScrollView.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Rewards { class FallbackRewardService; }
// clang-format on

namespace Challenges::UI {

/// A challenge of the permanent path: its matches as a strip of rewards, a bar of the matches won and the tickets a
/// match costs. After a win the bar fills, the node just won lights up and the strip slides on to the next match.
class PermanentChallengeEntryController : public ChallengesEntryController {
public:
    static constexpr int VisibleRewardCount = 4;

    void OnReady() override;
    void OnDestroy() override;
    void Setup(const ChallengeData& challenge, std::string saveId) override;
    void SetupCompletedState() override;
    RectTransform& GetCurrentRewardTransform() const override;
    Task<> Refresh() override;
    virtual void ActiveStateOnComplete();

    /// Moves the strip so that the next match to play is second from the left, or the last four are in view.
    Task<> UpdateRewardContentPosition(bool tween);

    bool hideOnComplete = true;
    float extraSpacing = 10;
    int currentNodeOffset = 1;

protected:
    int GetCompletedMatchNumber() const;
    int GetPathLength() const;
    /// What was granted for a node, or what it will grant.
    RewardDataPtr GetNodeReward(int index) const;

    Inject<CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<Rewards::FallbackRewardService> _fallbackRewardService{this};

    Ref<Image> bg;
    Ref<Label> challengeTitle;
    Ref<Label> matchCount;
    Ref<Label> ticketCountText;
    Ref<ScrollView> scrollRect;
    Ref<ProgressBar> progressSlider;
    Prefab<ChallengeRewardEntryController> rewardEntryController;
    Ref<UiEffect> fillVfx;
    Prefab<ChallengeTrophyUnlockController> trophyCondition;

private:
    void SetupRewards();
    void ReturnRewardNodes();
    /// The strip's content, whose anchored x the strip moves.
    RectTransform& GetStripContent() const { return scrollRect->GetContent(); }

    std::string _ticketFormat;
    std::vector<Ref<ChallengeRewardEntryController>> _rewardNodes;
    std::unique_ptr<Kto::Toolbox::GenericPool<Ref<ChallengeRewardEntryController>>> _entryPool;
    float _initialPosition = std::numeric_limits<float>::max();
    float _nodeWidth = std::numeric_limits<float>::max();

    DESCRIBE(PermanentChallengeEntryController, (ChallengesEntryController), hideOnComplete, bg, challengeTitle,
             matchCount, ticketCountText, scrollRect, progressSlider, rewardEntryController, extraSpacing,
             currentNodeOffset, fillVfx, trophyCondition)
};

} // namespace Challenges::UI
