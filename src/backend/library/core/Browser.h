#pragma once

#include "engine/Prelude.h"

/// Opens web pages for the player. Anything but http and https is refused.
namespace Halyx::Browser {

enum class State { Shown, Hidden };

/// `onStateChanged` hears `Shown` on a later frame, and `Hidden` when the player comes back to the game.
void Open(std::string_view url, Callback<State> onStateChanged = {});

} // namespace Halyx::Browser
