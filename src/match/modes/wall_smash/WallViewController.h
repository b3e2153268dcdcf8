#pragma once

#include "app/shell/state/DamageInfo.h"
#include "core/Prelude.h"
#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "engine/physics/bodies/RigidBody.h"
#include "engine/render/effects/WorldText.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/tween/Tween.h"

namespace Game::WallSmash {

class WallController;

/// How a wall looks and sounds. Each hit counts its number down, jolts and flashes it, throws chips and cracks it
/// further; at 0 it bursts into its bricks, which fly off and are gone a few seconds later.
class WallViewController final : public Component {
public:
    /// For the walls that an area builds, in its colours. The chips keep the wall's own.
    void UpdateColor(Color color);
    /// Counts the number down over a quarter of a second.
    void RefreshHp(float from, float to);
    /// Only the wall that the ball meets next shows its number, so that the numbers of a row never overlap.
    void SetHpShown(bool isShown);

    void Awake() override;

private:
    void ShowHp(float hp) const;
    void ShowCracks() const;
    void OnDamaged(const DamageInfo& info);
    void OnDestroyed();
    void Flash();

    Ref<WallController> _wall;
    Ref<WorldText> _wallHpText;
    Ref<Node> _fxSpawnPoint;
    Core::VfxTemplate _wallBreakFx;
    Core::VfxTemplate _wallFallFx;
    /// Holds the bricks, inactive, each of which comes loose when the wall falls.
    Ref<Node> _bricksRoot;
    Ref<Node> _wallModel;
    /// Its children are shown one by one as the wall loses health, evenly.
    Ref<Node> _cracks;
    /// Of the wall and its bricks, unless it is given one.
    std::optional<Color> _color;
    Color _flashColor{1, 1, 1, 0.85f};
    float _flashDuration = 0.18f;
    float _explosionForce = 1000;
    float _explosionRadius = 50;
    const AudioData* _damagedAudio = nullptr;
    const AudioData* _destroyAudio = nullptr;

    std::vector<Ref<RigidBody>> _bricks;
    std::vector<Ref<ModelRenderer>> _renderers;
    RoutineHandle _count;
    Tween _flash;

    DESCRIBE(WallViewController, (Component), _wall, _wallHpText, _fxSpawnPoint, _wallBreakFx, _wallFallFx, _bricksRoot,
             _wallModel, _cracks, _color, _flashColor, _flashDuration, _explosionForce, _explosionRadius, _damagedAudio,
             _destroyAudio)
};

} // namespace Game::WallSmash

namespace Game::DailyWallSmash {
using WallSmash::WallViewController;
} // namespace Game::DailyWallSmash
