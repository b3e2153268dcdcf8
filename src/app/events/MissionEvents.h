#pragma once

#include "app/shell/state/DamageInfo.h"
#include "app/shell/state/GameResult.h"

namespace Combat {
struct GearData;
}

/// What the rest of the game tells the missions, over the event bus.
namespace App::MissionEvents {

/// Once for each match, before its end screen opens.
struct GameCompletedMissionEvent {
    std::optional<App::GameResult> GameResult;
};

/// An opponent was hurt by a ball that the player struck last.
struct DealDamageOpponentMissionEvent {
    Game::DamageInfo DamageInfo;
};

struct SmashOpponentMissionEvent {};

struct ChestOpenedMissionEvent {
    std::string ChestId;
};

struct CollectCardMissionEvent {
    std::string CardId;
    int Amount = 0;
};

struct GearUpgradeMissionEvent {
    const Combat::GearData* GearData = nullptr;
};

struct ChallengeGamePlayed {};
struct ChallengeGameWon {};
struct LuckySpinSpinned {};

} // namespace App::MissionEvents
