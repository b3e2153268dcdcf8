#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopConfigs.h"

namespace CustomizationSystem {
struct CustomizationDatabase;
}

namespace LuckySpinSystem {

/// Why the wheel cannot play this pack, or nothing when it can. The shipped packs are held to it when the data is
/// checked, and those from the backend each time the shop lists them, so a broken pack is neither shown nor resumed.
std::optional<std::string> FindPackProblem(const LuckySpinPack& pack, const ShopConfigData& config,
                                           const CustomizationSystem::CustomizationDatabase& cosmetics);

} // namespace LuckySpinSystem
