#pragma once

#include "match/pickups/BallPickUp.h"

namespace Game {

/// Gives back a share of the health that an agent began with.
class BallPickUpHealth final : public BallPickUp {
public:
    bool CanSpawn() const override { return true; }
    void Awake() override;

private:
    void PickUp(AgentController& agent) override;

    Inject<const Combat::StatDatabase> _statDatabase{this};
    float _percentageHealed = 10;
    VfxTemplate _healFX;

    DESCRIBE(BallPickUpHealth, (BallPickUp), _percentageHealed, _healFX)
};

} // namespace Game
