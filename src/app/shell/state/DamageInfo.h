#pragma once

#include "engine/Prelude.h"

namespace Game {

enum class DamageType {
    Normal,
    /// The ball reached the agent it was after, who is knocked out.
    Smashed,
    /// The price of one's own late swing.
    Late,
    /// The price of answering a perfect shot with anything less.
    Perfect,
};
DESCRIBE_ENUM(DamageType, Normal, Smashed, Late, Perfect)

struct DamageInfo {
    float DamagePoints = 0;
    /// The ball, the agent itself or an ability; may be absent.
    Ref<Node> Source;
    Game::DamageType DamageType = Game::DamageType::Normal;
    /// Seconds for which the one who is hit can neither swing nor move.
    float HitCooldown = 0;
};

} // namespace Game
