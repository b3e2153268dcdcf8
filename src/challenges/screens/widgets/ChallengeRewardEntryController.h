#pragma once

#include "app/Prelude.h"
#include "core/rewards/IRewardData.h"
#include "engine/ui/Ui.h"
#include "rewards/reveal/screens/RewardViewController.h"

namespace Challenges {
struct ChallengeVisualData;
}

namespace Challenges::UI {

/// One match of a permanent challenge's path on its entry's strip: its number, its reward, and a check mark once won.
class ChallengeRewardEntryController : public Component {
public:
    int RewardNumber = 0;

    /// The reward's card is kept while the kind of reward stays the same, so a reused node does not rebuild it.
    void Setup(RewardDataPtr reward, const ChallengeVisualData& visualData,
               const Prefab<Rewards::RewardViewController>& rewardViewTemplate, int rewardIndex);
    /// `spawnFx` lights the node that was just won.
    void SetRewardCollected(bool collected, bool spawnFx);

    RectTransform& GetRect() const { return *GetNode().GetComponent<RectTransform>(); }

private:
    Ref<Label> rewardNumber;
    Ref<Node> checkMark;
    Ref<Node> rewardFx;
    Ref<Node> rewardViewContainer;

    Ref<Rewards::RewardViewController> _rewardView;

    DESCRIBE(ChallengeRewardEntryController, (Component), rewardNumber, checkMark, rewardFx, rewardViewContainer)
};

/// A reward card is rebuilt only when the new reward is of another kind than the one it shows.
bool IsSameRewardKind(const IRewardData* shown, const IRewardData& next);

} // namespace Challenges::UI
