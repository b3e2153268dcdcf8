#pragma once

#include "match_modes/common/CharacterStage.h"

namespace Game {

/// The stage of the versus screen.
class MatchStart3dBackground final : public CharacterStage {
public:
    void ShowCharacter(std::size_t stand, const AgentInfo& info) { CreateCharacterModelAsync(stand, info).Forget(); }

    DESCRIBE(MatchStart3dBackground, (CharacterStage))
};

} // namespace Game
