#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Environment.h"
#include "engine/render/cameras/CameraRig.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/effects/WorldSprite.h"
#include "engine/render/effects/WorldText.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/Font.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddFolder<Model>("models/");
    types.AddFolder<Material>("materials/");
    types.AddFolder<ParticleEffect>("effects/");

    types.AddComponents<Environment, Camera, CameraRig, VirtualCamera, TargetGroup, ImpulseSource>();
    types.AddComponents<ModelRenderer, ParticleSystem, TrailRenderer, LineRenderer, GroundDecal, WorldSprite,
                        WorldText>();
    types.AddElement<ModelRenderer>("Model");
    types.AddElement<ParticleSystem>("Effect");
}

} // namespace Engine
