#pragma once

#include "match/balls/IBallManager.h"
#include "match/pickups/BallPickUp.h"

namespace Game {

/// Now and then offers a pick-up at its spot, one at a time. Its clock runs only while a ball is in play.
class BallPickUpSpawner final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    void TrySpawn();
    void OnPickedUp();

    Inject<AiShootTargetManager> _aiShootTargetManager{this};
    Inject<IBallManager> _ballManager{this};

    float _firstSpawnDelay = 0;
    float _spawnDelay = 0;
    float _spawnChance = 1;
    std::vector<Prefab<BallPickUp>> _pickupTemplates;
    Ref<Node> _root;

    std::vector<Ref<BallPickUp>> _instances;
    Ref<BallPickUp> _currentPickup;
    float _secondsUntilRoll = 0;

    DESCRIBE(BallPickUpSpawner, (Component), _firstSpawnDelay, _spawnDelay, _spawnChance, _pickupTemplates, _root)
};

} // namespace Game
