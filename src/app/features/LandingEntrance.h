#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
}

namespace App {

class ILandingFocus;

/// How a button of the landing makes its entrance: it flies in from the trophy road button to its own place along a
/// curve, lifted over the landing's dim layer, and takes no taps until it has landed. The flight is the same for every
/// button that makes one, so that they read as one family.
class LandingEntrance {
public:
    /// Starts the flight of the button's node; false, with nothing changed, while the landing is not there to lend its
    /// trophy road button. The flight's end is heard only while `owner` lives.
    bool Start(Component& owner, Button& button, const Ref<ILandingFocus>& landing);
    bool IsFlying() const { return _isFlying; }
    void Kill() { _tween.Kill(); }

private:
    Tween _tween;
    bool _isFlying = false;
};

} // namespace App
