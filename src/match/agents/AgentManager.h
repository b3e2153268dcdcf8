#pragma once

#include "framework/analytics/Parameters.h"
#include "match/agents/AgentController.h"
#include "match/balls/IBallTargets.h"

namespace Content {
class AddressableCharacterModelControllerProvider;
}
namespace CustomizationSystem {
struct CustomizationDatabase;
}

namespace Game {

/// The agents of a match and their teams. An agent's id is its place in the order of registration; asking for an id
/// or a team that was never registered throws.
class AgentManager final : public Component, public IBallTargets {
public:
    static constexpr const char* Key = "enemy_stats";

    struct CreatedAgent {
        Ref<AgentController> agent;
        /// Ends when it has its model, trail and weapon.
        Task<> loadTask;
    };

    /// The player's agent, once there is one.
    Ref<AgentController> Current;

    /// Without a loadout it gets no model.
    CreatedAgent CreateAgentAsync(bool isPlayer, int teamId, const std::optional<AgentInfo>& info = {});
    void RegisterAgent(AgentController& agent, bool isPlayer, int teamId, AgentInfo info = {});

    const std::vector<Ref<AgentController>>& GetAgents() const { return _agents; }
    int GetAgentCount() const override { return static_cast<int>(_agents.size()); }
    AgentController& GetAgentById(int id) const { return *_agents.at(static_cast<std::size_t>(id)); }
    /// `Nobody` for one that is not registered.
    int GetIdByAgent(const AgentController& agent) const;
    int GetCurrentId() const override { return Current ? GetIdByAgent(*Current) : Nobody; }
    IAgentInfo& GetInfoByAgentId(int id) const { return GetAgentById(id).AgentInfo; }

    /// In the order they first appeared.
    std::vector<int> GetTeamIds() const;
    int GetTeamCount() const { return static_cast<int>(_teams.size()); }
    int GetTeamIdByAgentId(int id) const override { return _teamIdByAgentId.at(static_cast<std::size_t>(id)); }
    int GetTeamIdByAgent(const AgentController& agent) const { return GetTeamIdByAgentId(GetIdByAgent(agent)); }
    int GetCurrentTeamId() const { return GetTeamIdByAgentId(GetCurrentId()); }
    const std::vector<int>& GetAgentsInTeam(int teamId) const { return _teams.At(teamId); }
    int GetAgentCountByTeamId(int teamId) const { return static_cast<int>(GetAgentsInTeam(teamId).size()); }
    int GetAgentInTeamAt(int teamId, int index) const;
    /// `Nobody` for a team that was never registered.
    int GetRandomAgentIdInTeam(int teamId) const;
    /// The one whom the player faces in a match of teams 0 and 1.
    AgentController& GetDuelOpponent() const {
        return GetAgentById(GetRandomAgentIdInTeam(GetCurrentTeamId() == 0 ? 1 : 0));
    }
    int GetRandomTeamId(std::optional<int> ignoredTeamId = {}) const;

    /// Some team has nobody left alive.
    bool IsAnyTeamDown() const;
    /// The first team that has lost nobody, or `Nobody`.
    int GetWinningTeamId() const;

    Node& GetAgentNode(int id) const override { return GetAgentById(id).GetNode(); }
    Vec3 GetAgentPosition(int id) const override { return GetAgentById(id).GetPosition(); }
    const Combat::StatProvider& GetAgentStats(int id) const override { return GetAgentById(id).StatProvider; }
    float GetSwingStrength(float normalizedDistance) const override;
    int FindHittableAgent(const Engine::Collider& body) const override;
    bool CanBeSmashed(int id) const override { return GetAgentById(id).CanGetSmashed; }
    void Hit(int id, DamageInfo hit) override;

    /// Adds the opponents' starting stats and skill.
    void AddToParameters(VornGames::Framework::Analytics::Parameters& parameters) const;

private:
    Task<> LoadModelAsync(Ref<AgentController> agent);

    Inject<const AgentSettingsData> _settings{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableCharacterModelControllerProvider> _models{this, WhileBound};

    Prefab<AgentController> _aiTemplate;
    Prefab<AgentController> _playerTemplate;

    std::vector<Ref<AgentController>> _agents;
    std::vector<int> _teamIdByAgentId;
    OrderedMap<int, std::vector<int>> _teams;

    DESCRIBE(AgentManager, (Component), _aiTemplate, _playerTemplate)
};

} // namespace Game
