/*
 * Switches the animator's node on for a bump, and off when the animator reports Rest.
 */
#include "match/arena/WallBumper.h"

namespace Game {

void WallBumper::Awake() {
    _animator->Listen("Rest", this, [this] { _animator->GetNode().SetActive(false); });
}

void WallBumper::Play() const {
    _animator->GetNode().SetActive(true);
    _animator->Play("WallBumper");
}

} // namespace Game
