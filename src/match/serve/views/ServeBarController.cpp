/*
 * Shows the strength bar from `OnServeBegin` until the serve is made or ended, and moves its
 * slider with the player's cursor. Subscribing and painting wait for the agents, since the bands
 * come from the player's own serve.
 */
#include "match/serve/views/ServeBarController.h"

namespace Game {

void ServeBarController::OnAgentsCreated() {
    auto& serve = GetPlayerComponent<AgentServeController>();
    _input = &GetPlayerComponent<PlayerServeInputController>();
    PaintBands(serve.GetServeData());

    serve.OnServeBegin.Subscribe(this, [this] { _group->SetActive(true); });
    _input->OnStartServing.Subscribe(this, [this] { StartRoutine(ShowInstructionLater()); });
    serve.OnServe.Subscribe(this, &ServeBarController::Hide);
    serve.OnEndServe.Subscribe(this, &ServeBarController::Hide);
}

void ServeBarController::LateUpdate() {
    // `_input` is null until the agents have been created.
    if (_input && _group->IsActive())
        _slider->SetValue(_input->GetNormalizedTime());
}

void ServeBarController::PaintBands(const ServeData& serve) {
    std::vector<Gradient::Key> keys = _gradient->gradient.GetKeys();
    std::size_t key = 0;
    for (const ServeType type : EnumValues<ServeType>()) {
        const FloatRange band = serve.GetNormalizedStrengthByServeType(type);
        // Keys go in pairs: the first type takes keys 0 and 1, the second 2 and 3. `at` throws if
        // the gradient has too few.
        keys.at(key++).time = band.min;
        keys.at(key++).time = band.max;
    }
    _gradient->gradient = Gradient{std::move(keys)};
}

Routine ServeBarController::ShowInstructionLater() {
    co_await Wait::Seconds(_timeBeforeInstruction);
    _instructionGroup->SetActive(true);
}

void ServeBarController::Hide() {
    // A hint still waiting for its time would otherwise appear after the bar has gone.
    StopAllRoutines();
    _group->SetActive(false);
    _instructionGroup->SetActive(false);
}

} // namespace Game
