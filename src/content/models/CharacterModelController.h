#pragma once

#include "content/models/IRendererProvider.h"
#include "engine/animation/Animator.h"
#include "engine/physics/bodies/Ragdoll.h"

namespace Content {

/// The root of a character's template. It finds the parts that the game works with by itself, so the template needs
/// only a model of the shared rig, an `Animator` and, to go limp, a `Ragdoll`.
class CharacterModelController final : public Component, public IRendererProvider {
public:
    const Ref<Animator>& GetAnimator() { return FetchComponents().animator; }
    const Ref<Node>& GetWeaponRoot() { return FetchComponents().weaponRoot; }
    const Ref<Node>& GetHips() { return FetchComponents().hips; }
    /// The body's alone, without what has been put into its hand.
    const std::vector<Ref<ModelRenderer>>& GetRenderers() override { return FetchComponents().renderers; }

    // Both are empty without a `Ragdoll`.
    std::span<const Ref<RigidBody>> GetRigidbodies();
    std::span<const Ref<Collider>> GetColliders();

private:
    struct Parts {
        Ref<Animator> animator;
        Ref<Node> weaponRoot;
        Ref<Node> hips;
        Ref<Ragdoll> ragdoll;
        std::vector<Ref<ModelRenderer>> renderers;
    };

    /// On first use and not in `Awake`, since previews dress a model while it is still hidden.
    const Parts& FetchComponents();

    std::optional<Parts> _parts;

    DESCRIBE(CharacterModelController, (Component))
};

} // namespace Content
