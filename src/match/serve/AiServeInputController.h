#pragma once

#include "match/serve/IServeInput.h"

namespace Game {

/// The computer's serve: a moment's thought, and any strength.
class AiServeInputController final : public IServeInput {
public:
    void OnEnable() override { StartRoutine(Decide()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Decide();

    Inject<const ServeSettingsData> _settings{this};

    DESCRIBE(AiServeInputController, (IServeInput))
};

} // namespace Game
