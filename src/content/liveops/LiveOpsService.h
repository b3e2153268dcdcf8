#pragma once

#include "app/prefs/IUserPrefs.h"
#include "content/liveops/ILiveOpsService.h"
#include "content/liveops/LiveOpsConfig.h"
#include "framework/container/DiContainer.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/logging/IDebugAdapter.h"

#include <set>

namespace Content::LiveOps {

/// Hands the events of the backend's calendars to the features' event configs, by the device's clock in UTC.
///
/// Each start-up fetches the configured calendars and hands over what is running (`Ongoing`) and what starts within a
/// few days (`Early`, with a countdown that hands it over again as it starts). An event handed over as ongoing is
/// remembered in the preferences (its snapshot), so that a later start-up can hand it over as `Expired` even when the
/// calendar no longer lists it. A framework service: it lasts for the process and starts again at every restart.
class LiveOpsService : public Object,
                       public ILiveOpsService,
                       public VornGames::Framework::IVornExternalInitializable,
                       public VornGames::Framework::IVornDisposable {
public:
    static constexpr const char* SNAPSHOT_LIST_KEY = "LiveOps_Snapshots";
    /// Snapshots that nobody has erased are forgotten this long after their event's end.
    static constexpr std::int64_t SnapshotLifetime = 30 * 86'400;
    /// How long a start-up waits for the calendars before the loading step counts as failed.
    static constexpr double StartUpTimeout = 9;

    LiveOpsService(Ref<LiveOpsConfig> config, Ref<Utils::UserPrefs::IUserPrefs> userPrefs,
                   Ref<VornGames::Framework::DiContainer> container,
                   Ref<VornGames::Framework::Common::IDebugAdapter> debugAdapter);

    /// Processes the calendars. Fails if that takes too long, while the processing goes on.
    Task<> InitAsync() override;
    void BeforeDispose() override {}
    /// Forgets the snapshots in memory and stops the countdowns of early events.
    void Dispose() override;

    void EraseEventSnapshot(const EventData& calendarEvent) override;
    void FetchCalendar() override;
    Task<> GetCalendarsByID(std::vector<std::string> calendarIds) override;

    /// Whether this start-up's calendars have been dealt with, well or badly; the menu waits for it.
    static bool IsCalendarFetched();

private:
    /// What one start-up has learnt across its calendars.
    struct Pass {
        std::set<std::string> activeIds;
        /// A calendar that did not arrive may still be running the events that it had.
        bool hasMissingCalendar = false;
    };

    Task<> ProcessCalendars();
    Task<> ProcessCalendar(std::string calendarId, std::shared_ptr<Pass> pass);
    /// False when the backend could not be asked or had nothing.
    Task<bool> TryFetch(std::string calendarId, CancellationToken token);
    void ActivateOngoing(const VornGames::Framework::VornHalyx::CalendarData& calendar, Pass& pass);
    void ActivateEarly(const VornGames::Framework::VornHalyx::CalendarData& calendar,
                       const std::shared_ptr<Pass>& pass);
    void ExpireSnapshots(const Pass& pass);
    /// Runs the action once the UTC clock has reached that second.
    Task<> StartTimer(std::int64_t startDateSec, std::function<void()> action);

    /// The authored configs, whatever the backend's entry says.
    static const std::vector<const EventConfig*>& GetEventConfigs();
    static const EventConfig* FindFirstConfig(const std::string& templateId);
    /// A feature's failure ends only that hand-over.
    static void HandOver(const EventConfig& config, const EventData& calendarEvent, ActivationType activation);

    void StoreSnapshot(const EventData& calendarEvent);
    void SaveSnapshots();

    Ref<LiveOpsConfig> _config;
    Ref<Utils::UserPrefs::IUserPrefs> _userPrefs;
    Ref<VornGames::Framework::DiContainer> _container;
    Ref<VornGames::Framework::Common::IDebugAdapter> _debugAdapter;
    Ref<VornGames::Framework::IVornFrameworkGateway> _gateway;
    OrderedMap<std::string, EventData> _snapshots;
    /// Ended by the next start-up or a restart: stops this one's countdowns, and quiets what it still has in flight.
    CancellationSource _startUp;
};

} // namespace Content::LiveOps
