#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework {

/// One stretch of the start-up.
struct LoadingStep {
    /// For logs and analytics.
    std::string Name;
    std::string LoadingScreenName = "Loading";
    /// Called again for each retry.
    std::function<Task<>()> Action;
};

class ILoadingStepProvider {
public:
    virtual ~ILoadingStepProvider() = default;
    virtual std::vector<LoadingStep> Get() = 0;
};

} // namespace VornGames::Framework
