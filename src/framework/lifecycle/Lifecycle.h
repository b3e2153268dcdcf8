#pragma once

// How a service takes part in starting and restarting. Services live for the whole process, so all of this runs again
// and again on the same objects: at every restart, and whenever a loading step that failed is retried.

#include "engine/Prelude.h"

namespace VornGames::Framework {

/// Set up before the loading steps.
class IVornInitializable {
public:
    virtual ~IVornInitializable() = default;
    virtual void Init() = 0;
};

/// A service of the framework that a loading step starts. If the task fails, the step is retried in the background.
class IVornFrameworkInitializable {
public:
    virtual ~IVornFrameworkInitializable() = default;
    virtual bool IsReady() const = 0;
    virtual Task<> InitAsync() = 0;
};

/// Started together with the other add-ons, near the end of loading.
class IVornFrameworkAddonInitializable : public IVornFrameworkInitializable {};

/// The game's own start-up work, which is the last loading step.
class IVornExternalInitializable {
public:
    virtual ~IVornExternalInitializable() = default;
    virtual Task<> InitAsync() = 0;
};

/// Torn down in two phases at a restart: before the framework's services, and after them.
class IVornDisposable {
public:
    virtual ~IVornDisposable() = default;
    virtual void BeforeDispose() = 0;
    virtual void Dispose() = 0;
};

/// A service of the framework that is torn down at a restart, and works again after its next `InitAsync`.
class IVornFrameworkDisposable {
public:
    virtual ~IVornFrameworkDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace VornGames::Framework
