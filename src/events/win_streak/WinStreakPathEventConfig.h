#pragma once

#include "content/liveops/LiveEventConfig.h"
#include "events/win_streak/WinStreakPathData.h"

namespace Events::WinStreakPath {

class WinStreakPathService;

/// The win-streak path's side of its live events. A calendar event's `config` only names the settings that it plays,
/// `{ "settingsId": "..." }`; an empty object plays the default settings.
class WinStreakPathEventConfig : public Content::LiveOps::LiveEventConfig {
public:
    /// The settings that events may name, bound for the run beside the service that plays them.
    const WinStreakPathDatabase* Database = nullptr;

    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    DESCRIBE(WinStreakPathEventConfig, (LiveEventConfig), Database)

private:
    /// An event whose `config` cannot be read stays off with a log line.
    void Take(const Content::LiveOps::EventData& calendarEvent,
              Content::LiveOps::ActivationType activation) const override;

    /// Made with the first event of a run, with this row bound beside it.
    mutable Inject<WinStreakPathService> _service{this, WhileBound};
};

} // namespace Events::WinStreakPath
