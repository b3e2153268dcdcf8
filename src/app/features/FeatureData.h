#pragma once

#include "core/toolbox/values/UniqueDataAsset.h"
#include "engine/render/sprites/Sprite.h"

namespace App {

/// A part of the meta game that the trophy road unlocks.
struct FeatureData : UniqueDataAsset {
    const Sprite* Icon = nullptr;
    std::string Title;

    DESCRIBE(FeatureData, (UniqueDataAsset), Icon, Title)
};

struct FeatureDatabase : Asset {
    const FeatureData* Customization = nullptr;
    const FeatureData* Gear = nullptr;
    const FeatureData* Shop = nullptr;
    const FeatureData* Challenges = nullptr;
    const FeatureData* RewardedMeter = nullptr;

    DESCRIBE(FeatureDatabase, (Asset), Customization, Gear, Shop, Challenges, RewardedMeter)
};

} // namespace App
