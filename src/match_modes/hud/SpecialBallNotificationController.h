#pragma once

#include "match/balls/BallManager.h"
#include "match_modes/common/Notice.h"

namespace Game {

/// Warns that the next ball is a special one.
class SpecialBallNotificationController final : public Component {
public:
    void Start() override {
        _ballManager->OnBallSpawned.Subscribe(this, [this](const BallSpawnInfo& info) {
            if (info.IsSpecial)
                _notification->Show();
        });
    }

private:
    Inject<BallManager> _ballManager{this};

    Ref<Notice> _notification;

    DESCRIBE(SpecialBallNotificationController, (Component), _notification)
};

} // namespace Game
