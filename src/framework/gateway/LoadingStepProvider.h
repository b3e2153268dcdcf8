#pragma once

#include "framework/container/DiContainer.h"
#include "framework/gateway/LoadingStep.h"

namespace VornGames::Framework {

/// The order of the start-up. It has a step for each initializer that the container has.
class LoadingStepProvider : public Object, public ILoadingStepProvider {
public:
    explicit LoadingStepProvider(Ref<DiContainer> container) : _container(std::move(container)) {}

    std::vector<LoadingStep> Get() override;

private:
    Ref<DiContainer> _container;
};

} // namespace VornGames::Framework
