#pragma once

#include "match/balls/BallController.h"

namespace Game::WallSmash {

/// A struck ball flies straight on at the walls; the wall that turns it back lets it home in on its agent again.
class SeekThenForwardController final : public Component {
public:
    void Awake() override;

private:
    Inject<const BallSettingsData> _settings{this};

    Ref<BallController> _ball;

    DESCRIBE(SeekThenForwardController, (Component), _ball)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::SeekThenForwardController;
} // namespace Game::DailyWallSmash
