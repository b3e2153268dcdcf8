#pragma once

#include "app/shell/state/DamageInfo.h"
#include "core/Prelude.h"
#include "core/feedback/VfxController.h"
#include "engine/physics/bodies/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/effects/WorldText.h"
#include "engine/render/models/Material.h"
#include "engine/render/models/ModelRenderer.h"

namespace Game::DailyWallSmash {

class WallStack;

/// One wall of a `WallStack`, with whole-number health. A wall behind another cannot be hit until that one breaks;
/// the hit that brings it to 0 breaks it a frame later, into its bricks.
class Wall final : public Component {
public:
    Event<> OnWallDestroyed;
    /// The health after a hit.
    Event<int> OnWallHPUpdated;
    /// The starting health.
    Event<int> OnWallInitialized;

    /// A wall takes this many times its multiplier when it is 1 or more, and starts at 0 otherwise.
    int StartHPOverride = -1;
    /// Drawn from for a wall without an override, but the draw counts for nothing: such a wall starts at 0 health.
    FloatRange MinMaxAttackMultiplier{1, 1};
    int overalMultipler = 3;
    /// Replaced when the wall starts.
    int startHp = 2000;

    Ref<WorldText> wallHpText;
    Ref<Node> fxSpawnPoint;
    Core::VfxTemplate wallBreakFX;
    /// Inactive children until the wall breaks.
    std::vector<Ref<RigidBody>> bricks;
    /// The intact model.
    Ref<Node> wallViz;
    Ref<BoxCollider> wallCollider;
    const Material* mat = nullptr;
    std::vector<Ref<ModelRenderer>> rends;
    float exploForce = 1000;
    float exploRadius = 50;

    /// The wall in front of this one; empty for the front wall.
    OptionalRef<Wall> previousWall;
    bool isLastWall = false;
    OptionalRef<WallStack> parentStack;

    int GetHP() const { return _hp; }
    /// Only while its collider is on: the front wall of its stack, not yet broken.
    void OnBallContact(const DamageInfo& info);

    /// "999", then thousands with two decimals unless they are whole: "2K", "1.25K", "1.50K".
    static std::string FormatNumber(int number);

    void Start() override;

private:
    void ShowHp(int hp) const { wallHpText->text = FormatNumber(hp); }
    void UpdateHp(int from, int to);
    void OnPreviousWallDestroyed();
    void SpawnHitEffect() const;
    Routine Break();

    int _hp = 0;
    bool _isBreaking = false;
    RoutineHandle _count;

    DESCRIBE(Wall, (Component), StartHPOverride, MinMaxAttackMultiplier, overalMultipler, startHp, wallHpText,
             fxSpawnPoint, wallBreakFX, bricks, wallViz, wallCollider, mat, rends, exploForce, exploRadius,
             previousWall, isLastWall, parentStack)
};

} // namespace Game::DailyWallSmash

namespace Content::CoopWallSmash {
using Game::DailyWallSmash::Wall;
} // namespace Content::CoopWallSmash
