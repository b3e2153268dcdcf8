#pragma once

#include "app/Prelude.h"
#include "match/arena/elements/ArenaElementDatabase.h"

// clang-format off
namespace App { class GameConfigs; }
namespace Progression { class RewardPathUnlockInfo; }
// clang-format on

namespace Game {

class AgentManager;

/// Gives some matches an arena element, more often in the later tours.
class ArenaElementManager final : public Component {
public:
    /// In place of the one it has, if any. Null leaves the court clear.
    void Place(const Template* element);

    void Start() override;

private:
    const Template* Roll() const;
    void ResetElement() const;

    Inject<const ArenaElementDatabase> _database{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<AgentManager> _agentManager{this};
    Inject<GameConfigs> _gameConfigs{this};

    /// For trying one out: every match gets it.
    const Template* _testOverride = nullptr;

    Ref<Node> _element;

    DESCRIBE(ArenaElementManager, (Component), _testOverride)
};

} // namespace Game
