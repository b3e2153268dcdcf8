#pragma once

#include "combat/abilities/AbilitySettingsData.h"
#include "core/injection/InjectContext.h"
#include "match/agents/AgentManager.h"
#include "match/agents/AgentSettingsData.h"
#include "match/arena/ArenaManager.h"
#include "match/balls/BallSettingsData.h"
#include "match/serve/ServeSettingsData.h"

namespace Main {

class TutorialBallManager;

/// Binds what the practice arena needs: the match's own settings and rules, but the tutorial's ball manager, which
/// brings one ball at a time.
class TutorialContext : public InjectContext {
protected:
    void OnInjectStart() override;

private:
    const Game::BallSettingsData* ballSettings = nullptr;
    const Game::AgentSettingsData* agentSettings = nullptr;
    const Combat::AbilitySettingsData* abilitySettingsData = nullptr;
    const Game::ServeSettingsData* serveSettingsData = nullptr;
    Ref<TutorialBallManager> tutorialBallManager;
    /// What the balls know of the agents.
    Ref<Game::AgentManager> agentManager;
    const Game::ArenaDatabase* arenaDatabase = nullptr;

    DESCRIBE(TutorialContext, (InjectContext), ballSettings, agentSettings, abilitySettingsData, serveSettingsData,
             tutorialBallManager, agentManager, arenaDatabase)
};

} // namespace Main
