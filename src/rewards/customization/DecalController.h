#pragma once

#include "app/Prelude.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/tween/Tweens.h"

namespace CustomizationSystem {
struct SmashFXData;
}

namespace App {

/// Spreads a smash effect's mark over the ground, and draws it in again.
class DecalController : public Component {
public:
    /// A flat model with a radius of 1.
    Ref<ModelRenderer> decalProjector;
    float durationIn = 2;
    float durationOut = 0.5f;
    float radius = 40;
    Ease easeIn = Ease::InQuad;
    Ease easeOut = Ease::OutQuad;

    /// Its node is on for as long as the sequence lives. A mark that is still showing gives way.
    Sequence DecalProject(Vec3 position, const CustomizationSystem::SmashFXData& smashFX);

private:
    Tween Spread(float from, float to, float seconds);
    void SetRadius(float value) const;

    DESCRIBE(DecalController, (Component), decalProjector, durationIn, durationOut, radius, easeIn, easeOut)
};

} // namespace App
