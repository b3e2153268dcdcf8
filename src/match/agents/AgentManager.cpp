/*
 * Keeps a match's roster as three records that must stay in step: agents by id, team by agent id,
 * and member ids by team. Registration is the one place that fills them, and the lookups, hits and
 * team questions read from them. Creation registers an agent at once and leaves its looks to a
 * task, so its id and stats can be used while the model is still loading.
 */
#include "match/agents/AgentManager.h"

#include "content/models/CharacterTemplates.h"
#include "match/agents/AgentSettingsData.h"
#include "match/agents/views/AgentViewController.h"
#include "rewards/customization/CosmeticData.h"

namespace Game {

AgentManager::CreatedAgent AgentManager::CreateAgentAsync(bool isPlayer, int teamId,
                                                          const std::optional<AgentInfo>& info) {
    const Ref<AgentController> agent = (isPlayer ? _playerTemplate : _aiTemplate).Instantiate();
    RegisterAgent(*agent, isPlayer, teamId, info.value_or(AgentInfo{}));
    return {agent, info ? LoadModelAsync(agent) : Task<>::Completed()};
}

void AgentManager::RegisterAgent(AgentController& agent, bool isPlayer, int teamId, AgentInfo info) {
    agent.AgentInfo = std::move(info);
    // The count is the new agent's id, so it has to be read before the agent is appended. With two
    // agents registered the third gets id 2, and the next two lines put its team and itself at
    // index 2.
    _teams[teamId].push_back(GetAgentCount());
    _teamIdByAgentId.push_back(teamId);
    _agents.emplace_back(&agent);
    if (isPlayer)
        Current = &agent;
}

Task<> AgentManager::LoadModelAsync(Ref<AgentController> agent) {
    const AgentInfo info = agent->AgentInfo;
    // Ready before this agent's first smash, which would otherwise load it in the middle of play.
    if (info.SmashFXData)
        info.SmashFXData->VfxController.Preload(1);
    // An agent without a costume wears the default one, whose model is also passed along as the
    // second choice for the load.
    const auto* costume = info.CostumeData ? info.CostumeData : _customizationDatabase->defaultCostume;
    const Template* source = co_await Content::LoadCharacterTemplate(
        _models, costume->ModelAsset, _customizationDatabase->defaultCostume->ModelAsset);
    // Without a template the task just ends: the agent stays registered and playable, but gets no
    // model, trail or weapon.
    if (!source)
        co_return;
    const auto model = source->Instantiate()->GetComponent<Content::CharacterModelController>();

    AgentViewController& view = *agent->GetNode().GetComponent<AgentViewController>();
    view.SetCharacterModel(*model);
    if (info.TrailData && info.TrailData->Model)
        view.SetTrail(*info.TrailData->Model);
    // Has to follow `SetCharacterModel`, since `SpawnWeapon` refuses to work without an active
    // model to hang the weapon on.
    if (info.WeaponTemplate)
        view.SpawnWeapon(*info.WeaponTemplate);
}

int AgentManager::GetIdByAgent(const AgentController& agent) const {
    const auto found = std::ranges::find(_agents, &agent, &Ref<AgentController>::Get);
    return found == _agents.end() ? Nobody : static_cast<int>(found - _agents.begin());
}

float AgentManager::GetSwingStrength(float normalizedDistance) const {
    return _settings->NormalizedHitForceCurve.Evaluate(normalizedDistance);
}

int AgentManager::FindHittableAgent(const Collider& body) const {
    // The collider may sit on a child node, so the search goes up from it. A body that belongs to
    // no agent and an agent with hits switched off give the same answer.
    const Ref<AgentController> agent = body.GetNode().GetComponentInParent<AgentController>();
    return agent && agent->HitEnabled ? GetIdByAgent(*agent) : Nobody;
}

void AgentManager::Hit(int id, DamageInfo hit) {
    // Replaces whatever cooldown the caller had put in; the struct came by value, so the caller's
    // own is untouched.
    hit.HitCooldown = _settings->InputCooldownOnHit;
    GetAgentById(id).Hit(hit);
}

std::vector<int> AgentManager::GetTeamIds() const {
    std::vector<int> teamIds;
    for (const auto& [teamId, members] : _teams)
        teamIds.push_back(teamId);
    return teamIds;
}

int AgentManager::GetAgentInTeamAt(int teamId, int index) const {
    return GetAgentsInTeam(teamId).at(static_cast<std::size_t>(index));
}

int AgentManager::GetRandomAgentIdInTeam(int teamId) const {
    const std::vector<int>* members = _teams.Find(teamId);
    return members ? Random::Shared().Pick(*members) : Nobody;
}

int AgentManager::GetRandomTeamId(std::optional<int> ignoredTeamId) const {
    std::vector<int> teamIds = GetTeamIds();
    // An empty optional equals no id and so removes nothing. Of teams 0 and 1, ignoring 0 leaves 1
    // as the sole choice.
    std::erase(teamIds, ignoredTeamId);
    return Random::Shared().Pick(teamIds);
}

bool AgentManager::IsAnyTeamDown() const {
    return std::ranges::any_of(_teams, [this](const auto& team) {
        // A team enters the map together with its first member, so this cannot hold merely because
        // a team is empty.
        return std::ranges::none_of(team.second, [this](int id) { return GetAgentById(id).IsAlive(); });
    });
}

int AgentManager::GetWinningTeamId() const {
    for (const auto& [teamId, members] : _teams) {
        // One fallen member rules a team out, so a pair that has lost one is not named even when
        // the other side is down.
        if (std::ranges::all_of(members, [this](int id) { return GetAgentById(id).IsAlive(); }))
            return teamId;
    }
    return Nobody;
}

void AgentManager::AddToParameters(VornGames::Framework::Analytics::Parameters& parameters) const {
    Json opponents = Json::array();
    for (const Ref<AgentController>& agent : _agents) {
        if (agent == Current)
            continue;
        Json& entry = opponents.emplace_back(Json::object());
        for (const auto& [statId, value] : agent->StartStatProvider.GetSerializableStats())
            entry[statId] = ToJson(value);
        entry["skill_level"] = ToJson(agent->AgentInfo.SkillLevel);
    }
    parameters.Set(Key, std::move(opponents));
}

} // namespace Game
