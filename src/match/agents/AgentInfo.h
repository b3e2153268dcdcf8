#pragma once

#include "engine/Prelude.h"

namespace Combat {
struct AbilityData;
class PassiveData;
} // namespace Combat

namespace CustomizationSystem {
struct CostumeData;
struct SmashFXData;
struct TrailData;
} // namespace CustomizationSystem

namespace Game {

struct ServeData;

/// What an agent brings to a match. Any of it may be missing, as all of it is in the tutorial.
struct AgentInfo {
    std::string Name;
    const Combat::AbilityData* AbilityData = nullptr;
    /// How well the computer plays it, from 0 to 1.
    float SkillLevel = 0;
    /// The root has an `AgentWeaponViewController`.
    const Template* WeaponTemplate = nullptr;
    std::vector<const Combat::PassiveData*> PassiveDataList;
    const Game::ServeData* ServeData = nullptr;
    const CustomizationSystem::CostumeData* CostumeData = nullptr;
    const CustomizationSystem::TrailData* TrailData = nullptr;
    const CustomizationSystem::SmashFXData* SmashFXData = nullptr;
};

/// A loadout for those who only read it.
using IAgentInfo = const AgentInfo;

} // namespace Game
