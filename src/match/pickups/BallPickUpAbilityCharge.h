#pragma once

#include "match/pickups/BallPickUp.h"

namespace Game {

/// Fills a share of an agent's ability meter.
class BallPickUpAbilityCharge final : public BallPickUp {
public:
    bool CanSpawn() const override;
    void Awake() override;

private:
    void PickUp(AgentController& agent) override;

    float _percentageAdded = 10;
    VfxTemplate _chargeFX;

    DESCRIBE(BallPickUpAbilityCharge, (BallPickUp), _percentageAdded, _chargeFX)
};

} // namespace Game
