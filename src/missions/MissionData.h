#pragma once

#include "engine/render/sprites/Sprite.h"
#include "missions/MissionBase.h"

namespace Missions {

/// One authored mission: what it counts (its prototype, a mission of one kind with that kind's fields filled in),
/// and for each difficulty the target and the pass points that a claim pays. The row's name is its id, which the
/// season's saves know it by.
///
///     "win_duels": { "icon": "noto:trophy", "title": "Win {0} matches", "titleOne": "Win {0} match",
///                    "targetValuesByDifficulty": [1, 4, 6, 10],
///                    "rewardsByDifficulty": [10, 20, 30, 50], "missionBase": { "kind": "WinGameMission" } }
struct MissionData : Asset {
    const Sprite* icon = nullptr;
    /// "{0}" stands for the target, "{1}" for the name of the item that the mission is about.
    std::string title;
    /// The title where the target is 1 ("Win {0} match"); left empty where `title` reads well for 1 too.
    std::string titleOne;
    std::string description;
    std::vector<float> targetValuesByDifficulty;
    std::vector<int> rewardsByDifficulty;
    /// Never run itself: every mission handed out is a new one made from it.
    Owned<MissionBase> missionBase;

    const std::string& Id() const { return GetAssetName(); }
    const Sprite* Icon() const { return icon; }
    const std::string& Title() const { return title; }
    /// The title for that target: `titleOne` for 1, where there is one.
    const std::string& Title(float target) const {
        return std::lround(target) == 1 && !titleOne.empty() ? titleOne : title;
    }
    const std::string& Description() const { return description; }
    const MissionBase* GetMissionBase() const { return missionBase.Get(); }

    /// A list shorter than the four difficulties repeats its last value for the harder ones.
    float TargetValue(Difficulty difficulty) const;
    int Reward(Difficulty difficulty) const;

    /// Refuses a definition without a prototype, targets or rewards, or with a negative one.
    void OnRead(const Reader& reader);

    DESCRIBE(MissionData, (Asset), icon, title, titleOne, description, targetValuesByDifficulty, rewardsByDifficulty,
             missionBase)
};

} // namespace Missions
