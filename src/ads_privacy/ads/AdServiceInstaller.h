#pragma once

#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/container/DiContainer.h"

namespace VornGames::Framework::Ads {

/// Binds the ad service: the mediation adapter where an `IMediationSdk` is bound, and otherwise the placeholder. At
/// every start it tells analytics which.
class AdServiceInstaller : public Object, public IVornInitializable {
public:
    static void InstallBindings(DiContainer& container);

    explicit AdServiceInstaller(Ref<DiContainer> container) : _container(std::move(container)) {}

    void Init() override;

private:
    Ref<DiContainer> _container;
};

} // namespace VornGames::Framework::Ads
