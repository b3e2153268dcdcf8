#pragma once

#include "app/shell/state/DamageInfo.h"

namespace Game {

struct DeathInfo {
    /// May be absent.
    Ref<Node> Source;
};

/// Whatever takes hits and can come to an end: an agent or a ball.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    Event<const DamageInfo&> OnDamaged;
    Event<const DeathInfo&> OnDead;
};

} // namespace Game
