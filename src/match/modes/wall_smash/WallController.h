#pragma once

#include "app/shell/state/DamageInfo.h"
#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/physics/colliders/Collider.h"
#include "match/modes/wall_smash/WallSmashSettingsData.h"

namespace Game {
class BallController;
struct BallSettingsData;
} // namespace Game

namespace Game::WallSmash {

class WallViewController;

/// One wall of an area. Its owner's ball bounces off it and wears it down; once fallen it stops the ball no more.
///
/// Its forward axis points away from its owner, which is the way the ball meets it: the reflection is about that axis.
/// The trigger reaches back to the end of the ball's box, so that no frame, however long, carries a ball through.
class WallController final : public Component {
public:
    Event<> OnInitialized;
    Event<const DamageInfo&> OnDamaged;
    Event<> OnDestroyed;

    float MaxHp = 0;

    float GetHp() const { return _hp; }
    bool IsStanding() const { return _hp > 0; }
    /// Broken and out of the ball's way. One worth nothing has not fallen until the ball first meets it.
    bool HasFallen() const { return _hasFallen; }

    /// Its colour too, when it is given one.
    void Initialize(float startHp, std::optional<Color> color = {});
    /// Never below 0; at 0 it falls, once.
    void Damage(float damagePoints);
    /// Turns the ball back and takes its attack, if it is flying into this wall.
    void Meet(BallController& ball);
    /// How far a ball's centre may come along the forward axis, from the wall's own position.
    float GetFrontFace(const BallController& ball) const;

    void Awake() override;

private:
    void OnTouch(Collider& other);
    void Reflect(BallController& ball) const;

    Inject<const BallSettingsData> _ballSettings{this};
    Inject<const WallSmashSettingsData> _settings{this};

    Ref<BoxCollider> _wallCollider;
    OptionalRef<WallViewController> _wallViewController;
    float _hp = 0;
    bool _hasFallen = false;

    DESCRIBE(WallController, (Component), MaxHp, _wallCollider, _wallViewController, _hp)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::WallController;
} // namespace Game::DailyWallSmash
