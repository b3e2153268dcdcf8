#pragma once

#include "engine/render/effects/LineRenderer.h"
#include "match/balls/BallController.h"

namespace Game {

/// Draws a line on the floor from a ball in play to the agent it is after.
class BallLineViewController final : public Component {
public:
    void LateUpdate() override;

private:
    Inject<IBallTargets> _agents{this};
    Ref<BallController> _ballController;
    Ref<LineRenderer> _lineRenderer;
    Color _playerLineColor;
    Color _opponentLineColor;

    DESCRIBE(BallLineViewController, (Component), _ballController, _lineRenderer, _playerLineColor, _opponentLineColor)
};

} // namespace Game
