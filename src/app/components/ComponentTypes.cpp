/*
 * Registers the components for arenas, characters, cameras, effects and in-game UI, together with
 * the folder of badge data. RegisterAppTypes runs it as its last step, on the same registry as the
 * rest.
 */
#include "app/components/ComponentTypes.h"

#include "app/components/arena/ForceYPos.h"
#include "app/components/arena/LayoutController.h"
#include "app/components/camera/AlwaysFaceCamera.h"
#include "app/components/camera/Billboard.h"
#include "app/components/camera/CameraOverlayMatchFOV.h"
#include "app/components/camera/CameraShakeOnSpawn.h"
#include "app/components/character/HatController.h"
#include "app/components/character/RandomIdleBreak.h"
#include "app/components/effects/AutoTimedDespawnPool.h"
#include "app/components/effects/FloatingTextsManager.h"
#include "app/components/effects/PlayAudioDataOnEnable.h"
#include "app/components/effects/TrailChanger.h"
#include "app/components/ui/AnimationEventListener.h"
#include "app/components/ui/BadgeVisual.h"
#include "app/components/ui/GameTutorialScreen.h"
#include "app/components/ui/Trackpad.h"
#include "engine/assets/TypeRegistry.h"

namespace App {

void RegisterSceneComponents(TypeRegistry& types) {
    // Some of these classes live in Utils rather than App, so they keep their qualifier.
    types.AddComponents<ForceYPos, LayoutController, HatController, Utils::RandomIdleBreak>();
    types.AddComponents<Utils::AlwaysFaceCamera, Billboard, Utils::CameraOverlayMatchFOV, CameraShakeOnSpawn>();
    // FloatingText has no include of its own here and comes in through another header.
    types.AddComponents<AutoTimedDespawnPool, FloatingText, FloatingTextsManager, Utils::PlayAudioDataOnEnable,
                        TrailChanger>();
    types.AddComponents<AnimationEventListener, GameTutorialScreen, Trackpad>();
    // Badges are data read from a folder, so BadgeVisual is not in the component lists.
    types.AddFolder<BadgeVisual>("badges/");
}

} // namespace App
