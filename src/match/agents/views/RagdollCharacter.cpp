/*
 * Switches an agent's body between animation and loose physics. The parts it throws are those of
 * the last model adopted, so a change of model has to raise OnActiveModelChanged before the
 * ragdoll is used again.
 */
#include "match/agents/views/RagdollCharacter.h"

namespace Game {

void RagdollCharacter::Awake() {
    _agentViewController->OnActiveModelChanged.Subscribe(this, &RagdollCharacter::AdoptModel);
    // Covers a model that was set before the subscription, whose event has already gone by.
    AdoptModel();
}

void RagdollCharacter::AdoptModel() {
    if (const auto& model = _agentViewController->ActiveModel)
        _parts = {model->GetRigidbodies(), model->GetColliders()};
}

Task<> RagdollCharacter::ToggleRagdoll(bool isRagdoll) {
    co_await Wait::Until([this] { return bool{_agentViewController->ActiveModel}; });
    // Read only after the wait, so a weapon that came along with the model is found as well.
    if (const auto& weapon = _agentViewController->Weapon)
        weapon->SetRagdoll(isRagdoll, _ragdollLayer);
    ChangeState(isRagdoll);
}

void RagdollCharacter::ChangeState(bool isRagdoll) {
    if (const Ref<Animator> animator = _agentViewController->GetAnimator())
        animator->SetEnabled(!isRagdoll);
    _parts.SetLoose(isRagdoll, _ragdollLayer);
}

void RagdollCharacter::AddExplosionForce(Vec3 position, float force, float radius) const {
    _parts.AddExplosionForce(position, force, radius);
    if (const auto& weapon = _agentViewController->Weapon)
        weapon->GetLooseParts().AddExplosionForce(position, force, radius);
}

} // namespace Game
