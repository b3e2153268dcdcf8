#pragma once

#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "match/agents/AgentController.h"
#include "match/agents/views/BaseAgentViewController.h"
#include "match/agents/views/RagdollCharacter.h"

namespace Main {

/// How the practice dummy acts out what happens to it: a spin of its sword at every swing, a flinch at every hit, a
/// flash where it sends a ball back, and a fall when the lesson is over.
class TutorialAgentViewController final : public Game::BaseAgentViewController {
public:
    void Awake() override;

private:
    void OnShootBegin();
    void OnDead(const Game::DeathInfo& info);
    Task<> Fall(Ref<Node> source);
    void OnDeflectSuccess(const Game::AgentDeflectSuccessInfo& info);
    void OnDamaged(const Game::DamageInfo& info);

    Ref<Content::CharacterModelController> model;
    Ref<Game::AgentWeaponViewController> weapon;
    Ref<Node> slashVfx;
    Ref<Node> deflectedVfx;
    Ref<Node> perfectDeflectStar;
    const AudioData* shootSfx = nullptr;
    VfxTemplate hitVfx;
    Ref<Node> hitSpawnPoint;
    Ref<Game::RagdollCharacter> ragdoll;
    float ragdollForce = 300;
    float ragdollRadius = 230;

    Ref<Game::AgentController> _agent;

    DESCRIBE(TutorialAgentViewController, (Game::BaseAgentViewController), model, weapon, slashVfx, deflectedVfx,
             perfectDeflectStar, shootSfx, hitVfx, hitSpawnPoint, ragdoll, ragdollForce, ragdollRadius)
};

} // namespace Main
