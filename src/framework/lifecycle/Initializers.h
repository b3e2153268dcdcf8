/*
 * Declares empty interfaces whose only purpose is to be distinct types, so that the container can
 * find one particular service for one particular step.
 */
#pragma once

// What each loading step asks the container for. A service is bound as the one that starts it.

#include "framework/lifecycle/Lifecycle.h"

namespace VornGames::Framework {

// From here to `IAppServicesWrapperInitializer`, each has its own step in
// `LoadingStepProvider::Get`. A new one needs a line there too, or no step will start it.
class IDeepLinkInitializer : public IVornFrameworkInitializable {};
class IHalyxHandlerInitializer : public IVornFrameworkInitializable {};
class ISessionInitializer : public IVornFrameworkInitializable {};
class IVornAnalyticsInitializer : public IVornFrameworkInitializable {};
class IHalyxAnalyticsInitializer : public IVornFrameworkInitializable {};
class IAppConfigurationInitializer : public IVornFrameworkInitializable {};
class IForceUpdateInitializer : public IVornFrameworkInitializable {};
class IPrivacyServiceInitializer : public IVornFrameworkInitializable {};
class IStorageServiceInitializer : public IVornFrameworkInitializable {};
class IAssetsServiceInitializer : public IVornFrameworkInitializable {};
class IAppServicesWrapperInitializer : public IVornFrameworkInitializable {};

// An add-on by type, yet it has a step of its own before the shared one.
class IPushNotificationServiceInitializer : public IVornFrameworkAddonInitializable {};
// This and the add-ons below have no step of their own. The shared step finds a service through
// `IVornFrameworkAddonInitializable`, so it must be bound as that as well.
class IRatingServiceInitializer : public IVornFrameworkAddonInitializable {};
class INotificationServiceInitializer : public IVornFrameworkAddonInitializable {};
class IPlayerCommServiceInitializer : public IVornFrameworkAddonInitializable {};
class ILiveOpsCalendarInitializer : public IVornFrameworkAddonInitializable {};
class IIApServiceInitializer : public IVornFrameworkAddonInitializable {};
class IAdServiceInitializer : public IVornFrameworkAddonInitializable {};
class IOptimizationService : public IVornFrameworkAddonInitializable {};

} // namespace VornGames::Framework
