#pragma once

#include "engine/net/codecs/Entropy.h"

#include <string>
#include <string_view>

namespace Kto::Toolbox::UidGenerator {

/// There are 32, so that every byte maps to them evenly.
inline constexpr std::string_view AllowedChars = "abcdefghijklmnopqrstuv0123456789";

/// Safe from any thread.
inline std::string GetUid(std::size_t length = 8) {
    std::string uid = Engine::Entropy::GetBytes(length);
    for (char& each : uid)
        each = AllowedChars[static_cast<unsigned char>(each) % AllowedChars.size()];
    return uid;
}

} // namespace Kto::Toolbox::UidGenerator
