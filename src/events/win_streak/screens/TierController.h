#pragma once

#include "app/Prelude.h"
#include "engine/ui/RectTransform.h"
#include "events/win_streak/WinStreakPathData.h"

// clang-format off
namespace Rewards { class RewardUtility; }
// clang-format on

namespace Events::WinStreakPath {
struct EventSave;
}

namespace Events::WinStreakPath::UI {

class ProgressBarController;

/// One tier of the path: a straight stretch with one node, or a fork with two, marked where the path splits.
class TierController : public Component {
public:
    void Initialize(const TierData& tier, const TierData* previous, const EventSave& record);

    Ref<RectTransform> GetNodeOriginAt(int index) const;
    void SetPathEnabledAt(int index, bool enabled);
    void SetRewardAcquiredAt(int index, bool acquired);
    void SetProgressAt(int index, float progress);
    void NotifyNodeReached(int index);

private:
    Ref<ProgressBarController> GetBar(int index) const;

    Inject<Rewards::RewardUtility> _rewardUtility{this};

    Ref<Node> branchingMark;
    Ref<Node> singleNodeGroup;
    Ref<Node> doubleNodeGroup;
    std::vector<Ref<ProgressBarController>> singleNodeBars;
    std::vector<Ref<ProgressBarController>> doubleNodeBars;

    std::vector<Ref<ProgressBarController>> _bars;

    DESCRIBE(TierController, (Component), branchingMark, singleNodeGroup, doubleNodeGroup, singleNodeBars,
             doubleNodeBars)
};

} // namespace Events::WinStreakPath::UI
