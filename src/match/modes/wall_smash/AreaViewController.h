#pragma once

#include "core/Prelude.h"
#include "core/feedback/FeedbackData.h"
#include "engine/render/cameras/ImpulseSource.h"

namespace Game::WallSmash {

class AreaController;
class WallController;

/// The jolt of a wall that falls: the camera shakes and the phone thumps, whichever area it was in, and the harder the
/// nearer it is to the player.
class AreaViewController final : public Component {
public:
    void Awake() override;

private:
    void OnWallDestroyed(WallController& wall) const;

    Ref<AreaController> _area;
    Ref<ImpulseSource> _impulseSource;
    /// Felt for the player's own walls alone.
    const Core::FeedbackData* _destroyFeedbackData = nullptr;
    /// The share of the jolt that other areas' walls give.
    float _otherAreaForce = 0.35f;

    DESCRIBE(AreaViewController, (Component), _area, _impulseSource, _destroyFeedbackData, _otherAreaForce)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::AreaViewController;
} // namespace Game::DailyWallSmash
