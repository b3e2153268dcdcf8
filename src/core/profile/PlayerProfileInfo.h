#pragma once

#include <string>

namespace Engine {
class Sprite;
}

namespace Core {

/// Who a player or an opponent appears to be.
struct PlayerProfileInfo {
    const Engine::Sprite* Avatar = nullptr;
    std::string Nickname;
    int AvatarIndex = 0;
};

} // namespace Core
