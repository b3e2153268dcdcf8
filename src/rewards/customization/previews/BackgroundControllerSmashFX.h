#pragma once

#include "core/feedback/VfxController.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/previews/BackgroundController.h"

#include <span>

// clang-format off
namespace App { class DecalController; }
namespace CustomizationSystem { class CustomizationService; struct CustomizationDatabase; }
// clang-format on

namespace Main {

class BackgroundRenderTextureHolder;

/// A ball flies at a dummy and smashes it with an effect, over and over: the effect that a screen asks for, the worn
/// one until then.
class BackgroundControllerSmashFX final : public BackgroundController {
public:
    /// However long an effect's particles last, the next ball comes after this long at most.
    static constexpr float LongestPause = 3;

    /// The wait after a smash: as long as the effect's particle systems last, one after another, within reason.
    static float GetSmashPause(std::span<const float> particleDurations);

    BackgroundRenderTextureHolder* GetHolder() const override { return _renderTextureHolder.Get(); }

    /// Starts the loop with the remembered effect, or stops it and clears what it left.
    void SetActiveSmash(bool active);
    /// Starts the loop afresh with that effect, owned or not.
    void UpdateSmashFX(const CustomizationSystem::SmashFXData* smashFX);

    void OnReady() override;
    void OnDestroy() override;

protected:
    void ShowAgain(const CustomizationSystem::CosmeticData& item) override;

private:
    Routine StartWhenServiceReady();
    void OnActiveSmashFXChanged(const std::string& id);
    void Smash(const CustomizationSystem::SmashFXData& smashFX);
    void ResetThrow() const;
    float MeasurePause(const CustomizationSystem::SmashFXData& smashFX);

    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<BackgroundRenderTextureHolder> _renderTextureHolder{this, "SmashFXs"};

    /// What the ball smashes.
    Ref<Node> dummy;
    /// Shown where the dummy stood, once it is smashed.
    Ref<Node> smashText;
    /// The ball's flight, local to this node: a start, then two control points and an end for each curve.
    std::vector<Vec3> tweenPoints;
    /// The effect turns as this does, so that it faces the camera.
    Ref<Node> vfxRef;

    Ref<App::DecalController> _decalController;
    const CustomizationSystem::SmashFXData* _activeSmashFx = nullptr;
    Ref<Node> _smashBall;
    Ref<Core::VfxController> _smashEffect;
    Sequence _smashTween;
    /// The effect of this loop has been heard once.
    bool _hasSmashSounded = false;

    DESCRIBE(BackgroundControllerSmashFX, (BackgroundController), dummy, smashText, tweenPoints, vfxRef)
};

} // namespace Main
