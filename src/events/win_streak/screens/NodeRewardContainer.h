#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "rewards/kinds/RawRewards.h"
#include "rewards/reveal/screens/RewardViewController.h"

// clang-format off
namespace Rewards { class RewardUtility; }
// clang-format on

namespace Events::WinStreakPath::UI {

/// The cards of what one node of the path gives: a card for each chest, one for each other kind summed up, chests
/// first. Rewards of kinds without a card are left out.
class NodeRewardContainer : public Component {
public:
    void Initialize(const std::vector<Rewards::RawRewardData>& rawRewards);

private:
    Routine CreateCardsWhenReady();
    const Prefab<Rewards::RewardViewController>* ChooseTemplate(const std::string& type) const;

    Inject<Rewards::RewardUtility> _rewardUtility{this};

    Ref<Node> cardParent;
    Prefab<Rewards::RewardViewController> currencyCard;
    Prefab<Rewards::RewardViewController> gearCard;
    Prefab<Rewards::RewardViewController> chestCard;

    std::vector<Rewards::RawRewardData> _entries;

    DESCRIBE(NodeRewardContainer, (Component), cardParent, currencyCard, gearCard, chestCard)
};

} // namespace Events::WinStreakPath::UI
