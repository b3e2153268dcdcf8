#pragma once

#include "app/Prelude.h"

namespace App {

/// Gives its node back to the shared instance pool a while after it is switched on.
class AutoTimedDespawnPool : public Component {
public:
    float lifetime = 5;

    void OnEnable() override { _currentLifetime = lifetime; }
    void Update() override;

private:
    float _currentLifetime = 0;

    DESCRIBE(AutoTimedDespawnPool, (Component), lifetime)
};

} // namespace App
