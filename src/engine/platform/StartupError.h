#pragma once

#include <stdexcept>

namespace Engine {

/// Something about the machine keeps the game from starting. The message is one line, written for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
