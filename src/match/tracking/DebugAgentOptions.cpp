/*
 * Builds a debug console page for each agent once the agents exist. The player's page gets a
 * switch for the range view, the others get their skill level, and all get options for health,
 * shooting, collision and abilities. The options are closures over the agent or its components,
 * which read the state when asked and write to it directly. Changing an ability is the exception,
 * as it runs as a routine on the agent that waits for the present ability to end.
 */
#include "match/tracking/DebugAgentOptions.h"

#include "engine/debug/DebugConsole.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/agents/player/PlayerRangeViewController.h"
#include "match/input/IAgentShootInput.h"

namespace Game {

namespace {

constexpr std::string_view AbilityDescription = "[Ability] {0}";

void AddRangeOption(DebugPage& page, const AgentController& player) {
    // Inactive nodes are searched too, since the option itself works by switching the view's node
    // on and off.
    const auto view = player.GetNode().GetComponentInChildren<PlayerRangeViewController>(Inactive::Include);
    page.AddToggle(
        "Range Visible", [view] { return view && view->GetNode().IsActive(); },
        [view](bool isVisible) { view->GetNode().SetActive(isVisible); });
}

// Adds nothing for an agent without a shoot input. Both options share one optional value: no value
// means that auto shoot is off, so choosing a type also turns it on.
void AddAutoShootOptions(DebugPage& page, const AgentController& agent) {
    const Ref<IAgentShootInput> input = agent.GetNode().GetComponent<IAgentShootInput>();
    if (!input)
        return;
    // With no type set this gives Early, which is therefore what the toggle starts with after
    // having been off.
    const auto getType = [input] { return input->AutoShotType.value_or(ShotType::Early); };
    page.AddToggle(
        "Auto Shoot", [input] { return input->AutoShotType.has_value(); },
        [input, getType](bool isOn) { input->AutoShotType = isOn ? std::optional{getType()} : std::nullopt; });
    page.AddEnum<ShotType>("Auto Shoot Type", getType, [input](ShotType type) { input->AutoShotType = type; });
}

/// Once the one that it has is over.
Routine SwapAbility(Ref<AgentController> agent, const Combat::AbilityData* ability) {
    const auto controller = agent->GetNode().GetComponent<Combat::AgentAbilityController>();
    // Capturing by reference is fine across the wait, because the controller is a local that lives
    // in the coroutine's frame.
    co_await Wait::While([&] { return controller->IsRunning(); });
    // Changed only after the wait, so the toggles go on showing the former ability until then.
    agent->AgentInfo.AbilityData = ability;
    controller->CreateAbility(*ability);
}

} // namespace

void DebugAgentOptions::OnAgentsCreated() {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        const bool isPlayer = agent == _agentManager->Current;
        DebugPage page{agent->AgentInfo.Name + (isPlayer ? " (player)" : "")};
        if (isPlayer)
            AddRangeOption(page, *agent);
        else
            page.AddNumber("Skill Level", agent->AgentInfo.SkillLevel);
        AddHealthOptions(page, agent);
        AddAbilityOptions(page, agent);
        System<DebugConsole>().Add(agent, std::move(page));
    }
}

void DebugAgentOptions::AddHealthOptions(DebugPage& page, const Ref<AgentController>& agent) {
    // The damage is the gap between present health and the low mark. With a maximum of 100, a
    // LowHealth of 0.2 and 80 left, the mark is 20 and the hit is 60. The agent itself is given as
    // the source.
    page.AddAction("Force low hp", [agent, settings = _settings.Get(), hp = _statDatabase->Hp] {
        const float low = agent->StatProvider.GetStatValue(settings->MaxHpStat) * settings->LowHealth;
        agent->Hit({.DamagePoints = agent->StatProvider.GetStatValue(hp) - low, .Source = &agent->GetNode()});
    });
    AddAutoShootOptions(page, *agent);
    page.AddToggle("Damage Enabled", agent->DamageEnabled);
    page.AddToggle(
        "Collision Enabled", [agent] { return agent->HitCollider && agent->HitCollider->IsEnabled(); },
        [agent](bool isOn) { agent->HitCollider->SetEnabled(isOn); });
}

void DebugAgentOptions::AddAbilityOptions(DebugPage& page, const Ref<AgentController>& agent) {
    // The ability is looked up at each press instead of being captured, because SwapAbility may
    // have given the agent another one since the page was built.
    page.AddAction("Charge Ability", [agent] {
        if (const Ref<IAgentAbility> ability = agent->GetNode().GetComponent<IAgentAbility>())
            ability->Charge(1);
    });
    // These toggles act as a choice of one: each reads as on only while the agent's data points at
    // its ability, so a swap turns the former one off.
    for (const Combat::AbilityData* ability : _abilityDatabase->Abilities) {
        page.AddToggle(
            fmt::format(AbilityDescription, ability->Title),
            [agent, ability] { return agent->AgentInfo.AbilityData == ability; },
            [agent, ability](bool isOn) {
                // Switching a toggle off does nothing; an ability is only left by choosing
                // another.
                if (isOn)
                    agent->StartRoutine(SwapAbility(agent, ability));
            });
    }
}

} // namespace Game
