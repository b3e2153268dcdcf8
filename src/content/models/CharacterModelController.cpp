/*
 * Finds the parts of a character's model on the first call of any getter and answers later calls
 * from that cache. The bodies and colliders come from the ragdoll, if there is one.
 */
#include "content/models/CharacterModelController.h"

namespace Content {

std::span<const Ref<RigidBody>> CharacterModelController::GetRigidbodies() {
    if (const Ref<Ragdoll>& ragdoll = FetchComponents().ragdoll)
        return ragdoll->GetBodies();
    return {};
}

std::span<const Ref<Collider>> CharacterModelController::GetColliders() {
    if (const Ref<Ragdoll>& ragdoll = FetchComponents().ragdoll)
        return ragdoll->GetColliders();
    return {};
}

const CharacterModelController::Parts& CharacterModelController::FetchComponents() {
    if (!_parts) {
        const Node& root = GetNode();
        // The template must hold a `ModelRenderer`: the first one found supplies both bones.
        ModelRenderer& body = *root.GetComponentInChildren<ModelRenderer>();
        // `GetWeaponRoot` itself fills this cache, so a weapon attached through it comes too late
        // to be among the renderers.
        _parts = {.animator = root.GetComponentInChildren<Animator>(),
                  .weaponRoot = &body.GetBone("WeaponRoot"),
                  .hips = &body.GetBone("hips"),
                  .ragdoll = root.GetComponentInChildren<Ragdoll>(),
                  .renderers = root.GetComponentsInChildren<ModelRenderer>()};
    }
    return *_parts;
}

} // namespace Content
