#pragma once

#include "app/Prelude.h"
#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

struct OptimizationConfigData {
    bool isOptimizationEnabled = true;
    /// The fewest frames between two changes of the quality.
    int qualityUpdateInterval = 300;
    /// An average at or below it lowers the quality.
    int lowFPSThreshold = 45;
    int framesToIgnoreAtStart = 250;

    DESCRIBE(OptimizationConfigData, (), isOptimizationEnabled, qualityUpdateInterval, lowFPSThreshold,
             framesToIgnoreAtStart)
};

class OptimizationConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<OptimizationConfigData> {
public:
    OptimizationConfigs() : HalyxConfigWrapper("Optimization Configs", "OptimizationConfigData") {}
};

} // namespace App
