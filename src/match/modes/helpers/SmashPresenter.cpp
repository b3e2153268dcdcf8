/*
 * Finds the smash effect of the agent behind a hit, plays it where the victim stands, and adds a
 * decal or hides the victim's model if the effect asks for it. Present returns at once, while the
 * hiding runs on as a routine. A smash without a source, or from a source that leads to no effect,
 * shows nothing.
 */
#include "match/modes/helpers/SmashPresenter.h"

#include "match/agents/AgentManager.h"
#include "match/agents/views/BaseAgentViewController.h"
#include "match/balls/BallController.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/DecalController.h"

namespace Game {

using CustomizationSystem::SmashFXData;

void SmashPresenter::Present(AgentController& victim, const SmashInfo& info, float hiddenSeconds) {
    const SmashFXData* effect = FindEffect(info);
    if (!effect)
        return;
    effect->VfxController.Play(victim.GetPosition());
    if (effect->IsDecal)
        ProjectDecal(victim.GetPosition(), *effect);
    if (effect->HideCharacterOnSmash)
        StartRoutine(HideModel(&victim, hiddenSeconds));
}

const SmashFXData* SmashPresenter::FindEffect(const SmashInfo& info) const {
    if (!info.Source)
        return nullptr;
    // A ball is credited to the agent that deflected it last; a source that is no ball has to be
    // an agent itself.
    if (const Ref<BallController> ball = info.Source->GetComponent<BallController>())
        return _agentManager->GetInfoByAgentId(ball->LastDeflectInfo.AgentId).SmashFXData;
    const Ref<AgentController> smasher = info.Source->GetComponent<AgentController>();
    return smasher ? smasher->AgentInfo.SmashFXData : nullptr;
}

void SmashPresenter::ProjectDecal(Vec3 position, const SmashFXData& effect) {
    if (!_decalController)
        _decalController =
            _customizationDatabase->DecalControllerTemplate->Instantiate()->GetComponent<DecalController>();
    _decalController->GetNode().SetActive(true);
    _decalController->DecalProject(position, effect);
}

Routine SmashPresenter::HideModel(Ref<AgentController> victim, float seconds) {
    const auto model = victim->GetNode().GetComponentInChildren<BaseAgentViewController>()->ActiveModel;
    if (!model)
        co_return;
    model->GetNode().SetActive(false);
    co_await Wait::Seconds(seconds);
    // The model is held across the wait, so the one that was hidden is the one shown again, and it
    // may have gone by then.
    if (model)
        model->GetNode().SetActive(true);
}

} // namespace Game
