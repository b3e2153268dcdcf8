#pragma once

#include "backend/VornHalyxInstaller.h"
#include "backend/session/ISessionProvider.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/settings/VornFrameworkSettings.h"
#include "support/BackendTest.h"

namespace Testing {

/// A `BackendTest` with the backend's services in a container, none of them started. A test binds what else it needs.
class BackendServicesTest : public BackendTest {
protected:
    BackendServicesTest() { Install(); }

    /// Quits and launches again, with a new container.
    void Relaunch() {
        container.Reset();
        BackendTest::Relaunch();
        Install();
    }

    template <class Service>
    Ref<Service> Get() const {
        return container->Resolve<Service>();
    }

    /// Runs that service's loading step to its end.
    template <class Initializer>
    void Start() {
        Await(Get<Initializer>()->InitAsync());
    }

    void LogIn() { Start<VornGames::Framework::ISessionInitializer>(); }

    /// What a restart does to the services before it starts them again.
    void DisposeServices() const {
        for (const auto& service : container->ResolveAll<VornGames::Framework::IVornFrameworkDisposable>())
            service->Dispose();
    }

    Ref<Halyx::Session> GetSession() const {
        return Get<VornGames::Framework::VornHalyx::ISessionProvider>()->Get()->GetAdaptee();
    }

    Owned<VornGames::Framework::DiContainer> container;

private:
    void Install() {
        using namespace VornGames::Framework;
        container = Make<DiContainer>();
        auto settings = Make<VornFrameworkSettings>();
        settings->ServerUrl = backend.GetUrl();
        settings->environmentInfo = {"test", "ringshot", backend.GetClientSecret()};
        container->BindInstance(std::move(settings));
        container->BindSingle<Configs::VornFrameworkConfigs>();
        Get<Configs::VornFrameworkConfigs>()->GetData().hasHalyxLiveOpsCalendar = true;
        VornHalyx::VornHalyxInstaller::Install(*container);
    }
};

} // namespace Testing
