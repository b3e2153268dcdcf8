/*
 * Makes the render module's types known at startup: the properties that animation clips may drive,
 * the asset types with their folders, and the components. `RegisterRenderTypes` is the single
 * entry point.
 */
#include "engine/render/RenderTypes.h"

#include "engine/animation/clips/AnimatedProperties.h"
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
namespace {

void RegisterClipProperties(AnimatedProperties& properties) {
    // Several components share the name "tint"; the member pointer's class tells the entries
    // apart.
    properties.Add("tint", &TrailRenderer::tint);
    properties.Add("tint", &LineRenderer::tint);
    properties.Add("tint", &GroundDecal::tint);
    properties.Add("tint", &ParticleSystem::tint);
    properties.Add("tint", &ModelRenderer::tint);
    properties.Add("emission", &ModelRenderer::emission);
    properties.Add("flash", &ModelRenderer::flash);
    // Named through `WorldSign`, while the components registered below are `WorldSprite` and
    // `WorldText`.
    properties.Add("color", &WorldSign::color);
    properties.Add("radius", &GroundDecal::radius);
    properties.Add("arc", &GroundDecal::arc);
    properties.Add("emitting", &TrailRenderer::emitting);
    properties.Add("fieldOfView", &VirtualCamera::fieldOfView);
}

} // namespace

void RegisterRenderTypes(TypeRegistry& types) {
    // Clip properties go into a system of their own, not into `types`.
    RegisterClipProperties(System<AnimatedProperties>());

    types.AddFolder<Model>("models/");
    types.AddFolder<Material>("materials/");
    types.AddFolder<ParticleEffect>("effects/");

    types.AddComponents<Environment, Camera, CameraRig, VirtualCamera, TargetGroup, ImpulseSource>();
    types.AddComponents<ModelRenderer, ParticleSystem, TrailRenderer, LineRenderer, GroundDecal, WorldSprite,
                        WorldText>();
    // These names are separate from the class names: renaming `ModelRenderer` or `ParticleSystem`
    // in C++ leaves "Model" and "Effect" as they are.
    types.AddElement<ModelRenderer>("Model");
    types.AddElement<ParticleSystem>("Effect");
}

} // namespace Engine
