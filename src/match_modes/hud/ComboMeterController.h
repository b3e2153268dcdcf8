#pragma once

#include "engine/ui/Ui.h"
#include "match/agents/AgentManager.h"
#include "match/balls/BallManager.h"

namespace Game {

/// Counts the returns of the balls that are in play.
class ComboMeterController final : public Component {
public:
    void Refresh();

    void Start() override;

private:
    int CountDeflections() const;

    Inject<BallManager> _ballManager{this};
    Inject<AgentManager> _agentManager{this};

    Ref<Label> _comboText;
    bool _playerOnlyEnabled = false;

    DESCRIBE(ComboMeterController, (Component), _comboText, _playerOnlyEnabled)
};

} // namespace Game
