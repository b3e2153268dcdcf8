#pragma once

#include "app/shell/saves/PlayerSave.h"

namespace App {

/// Puts a hat on a character: the player's chosen one, or any of the opponents'.
class HatController : public Component {
public:
    bool isPlayer = false;
    Ref<Node> hatRoot;
    std::vector<const Template*> playerHats;
    std::vector<const Template*> opponentHats;
    /// An opponent wears the same hat as this one.
    OptionalRef<HatController> referenceControllerOverride;

    int CurrentIndex = 0;

    void Refresh();
    /// Changes the player's hat, for good.
    void NextHat();

    void Start() override { Refresh(); }

private:
    void Wear(const std::vector<const Template*>& hats, int index);

    Inject<PlayerSave> _playerSave{this};
    Ref<Node> _currentHat;

    DESCRIBE(HatController, (Component), isPlayer, hatRoot, playerHats, opponentHats, referenceControllerOverride)
};

} // namespace App
