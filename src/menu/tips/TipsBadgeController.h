#pragma once

#include "app/Prelude.h"

namespace App {
class PlayerSave;
}

namespace Main {

/// Invites the player to read the tips until they have opened them once.
class TipsBadgeController : public Component, public IInjectionReady {
public:
    void OnReady() override;
    void Refresh();
    void OnDestroy() override;

private:
    Inject<PlayerSave> _playerSave{this};
    Ref<Node> group;

    DESCRIBE(TipsBadgeController, (Component), group)
};

} // namespace Main
