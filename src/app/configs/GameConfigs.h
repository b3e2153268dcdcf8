#pragma once

#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

struct StatRange {
    /// A stat's id.
    std::string id;
    FloatRange statRange;

    DESCRIBE(StatRange, (), id, statRange)
};

/// Fixes the opponents' stats for a band of trophies, both ends included.
struct TrophyStatRange {
    IntRange trophyRange;
    std::vector<StatRange> statRanges;

    DESCRIBE(TrophyStatRange, (), trophyRange, statRanges)
};

struct SimulationConfig {
    std::vector<TrophyStatRange> trophyStatRanges;

    DESCRIBE(SimulationConfig, (), trophyStatRanges)
};

struct GameSettings {
    /// The player's stats without any gear.
    int startHp = 0;
    int startAtk = 0;
    int startBonusAtk = 0;
    int startServe = 0;
    bool swipeEnabled = false;
    bool bounceVisualEnabled = false;
    /// Whether opponents are sized by the simulated progression rather than against the player.
    bool isProgressionEnabled = false;
    SimulationConfig simulationConfig;
    bool arenaElementEnabled = false;

    DESCRIBE(GameSettings, (), startHp, startAtk, startBonusAtk, startServe, swipeEnabled, bounceVisualEnabled,
             isProgressionEnabled, simulationConfig, arenaElementEnabled)
};

struct GameConfigData {
    GameSettings gameSettings;

    DESCRIBE(GameConfigData, (), gameSettings)
};

class GameConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<GameConfigData> {
public:
    GameConfigs() : HalyxConfigWrapper("Game Configs", "GameConfigData") {}

    const GameSettings& GetSettings() const { return GetData().gameSettings; }
};

} // namespace App
