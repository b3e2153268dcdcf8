/*
 * Gives the debug console a page for ending a match and choosing the arena element. OnReady builds
 * the page with callbacks into this object, so OnUnbind has to take it out again. Winning and
 * losing both go through TriggerWinForAgent, with a different winner.
 */
#include "match/modes/classic/DebugClassicOptions.h"

#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "match/arena/elements/ArenaElementManager.h"

namespace Game::Classic {

void DebugClassicOptions::OnReady() {
    std::vector<std::string> elements{"None"};
    // Keeps the database's order behind "None", so that ChooseElement can turn index 3 into
    // element 2.
    for (const Template* element : _elementDatabase->Elements)
        elements.push_back(std::filesystem::path{element->GetAssetName()}.filename());

    DebugPage page{"Classic"};
    page.AddAction("Win", [this] { TriggerWinForAgent(*_agentManager->Current); });
    page.AddAction("Lose", [this] { Lose(); });
    page.AddChoice(
        "Arena Element", elements, [this] { return _elementIndex; }, [this](int index) { ChooseElement(index); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugClassicOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugClassicOptions::TriggerWinForAgent(const AgentController& winner) const {
    for (const Ref<AgentController>& agent : _agentManager->GetAgents()) {
        // The hit is as large as the agent's own Hp. Only the winner itself is skipped, so its
        // team-mates are hit too.
        if (agent != &winner)
            agent->Hit({agent->StatProvider.GetStatValue(_statDatabase->Hp), &agent->GetNode()});
    }
}

void DebugClassicOptions::Lose() const {
    std::vector<Ref<AgentController>> opponents = _agentManager->GetAgents();
    // The list is a copy, so taking the current agent out leaves the manager's own untouched.
    std::erase(opponents, _agentManager->Current);
    TriggerWinForAgent(*Random::Shared().Pick(opponents));
}

void DebugClassicOptions::ChooseElement(int index) {
    _elementIndex = index;
    Scenes::FindFirst<ArenaElementManager>()->Place(index == 0 ? nullptr : _elementDatabase->Elements.at(index - 1));
}

} // namespace Game::Classic
