#pragma once

#include "content/liveops/EventConfig.h"
#include "core/injection/BindingScope.h"

namespace VornGames::Framework {
class IVornFrameworkGateway;
}

namespace Events::WinStreakPath {

class WinStreakPathService;
struct WinStreakPathDatabase;

/// The win-streak path's side of its live events. A calendar event's `config` only names the settings that it plays,
/// `{ "settingsId": "..." }`; an empty object plays the default settings.
class WinStreakPathEventConfig : public Content::LiveOps::EventConfig {
public:
    /// An event announced early waits for its start; an event whose `config` cannot be read stays off with a log line.
    void Initialize(const Content::LiveOps::EventData& calendarEvent,
                    Content::LiveOps::ActivationType activation) const override;
    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    DESCRIBE(WinStreakPathEventConfig, (EventConfig))

private:
    /// Made with the first event of a run and bound until the framework restarts; the row keeps it alive.
    Ref<WinStreakPathService> GetOrCreateService() const;

    /// The service and this row, while a run has made the service.
    mutable BindingScope _run;
    mutable Inject<WinStreakPathService> _service{this, WhileBound};
    mutable Inject<const WinStreakPathDatabase> _database{this, WhileBound};
    mutable Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this, WhileBound};
};

} // namespace Events::WinStreakPath
