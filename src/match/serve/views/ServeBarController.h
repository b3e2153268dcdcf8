#pragma once

#include "engine/ui/Ui.h"
#include "match/agents/AgentWatcher.h"
#include "match/serve/PlayerServeInputController.h"

namespace Game {

/// The strength bar of the player's serve, in that serve's own bands, with a hint for a player who hesitates.
class ServeBarController final : public AgentWatcher<Component> {
public:
    void LateUpdate() override;

private:
    void OnAgentsCreated() override;
    void PaintBands(const ServeData& serve);
    Routine ShowInstructionLater();
    void Hide();

    Ref<Node> _group;
    Ref<ProgressBar> _slider;
    Ref<Node> _instructionGroup;
    float _timeBeforeInstruction = 2;
    /// Its gradient has two keys for each type of serve.
    Ref<Graphic> _gradient;

    Ref<PlayerServeInputController> _input;

    DESCRIBE(ServeBarController, (Component), _group, _slider, _instructionGroup, _timeBeforeInstruction, _gradient)
};

} // namespace Game
