/*
 * Plays a smash effect's ground mark as one sequence that drives the node's scale; with the
 * default values it grows to 40 in 2 seconds and shrinks away in 0.5.
 */
#include "rewards/customization/DecalController.h"

#include "rewards/customization/CosmeticData.h"

namespace App {

Sequence DecalController::DecalProject(Vec3 position, const CustomizationSystem::SmashFXData& smashFX) {
    // Must come first: an older sequence would set the same scale, and its `OnKill` would switch
    // the node off under the new mark.
    Tweens::Kill(this);
    decalProjector->material = smashFX.DecalMaterial;
    Node& mark = decalProjector->GetNode();
    // Only x and z follow the given position; the mark keeps its own height.
    mark.SetPosition({position.x, mark.GetPosition().y, position.z});
    SetRadius(0);
    return Tweens::Sequence(this)
        .Append(Spread(0, radius, durationIn).SetEase(easeIn))
        .Append(Spread(radius, 0, durationOut).SetEase(easeOut))
        .OnStart(this, [this] { GetNode().SetActive(true); })
        .OnKill(this, [this] { GetNode().SetActive(false); });
}

Tween DecalController::Spread(float from, float to, float seconds) {
    return Tweens::Between(this, from, to, seconds, [this](float value) { SetRadius(value); });
}

void DecalController::SetRadius(float value) const {
    decalProjector->GetNode().SetLocalScale({value, 1, value});
}

} // namespace App
