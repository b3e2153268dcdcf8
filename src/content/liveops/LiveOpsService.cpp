#include "content/liveops/LiveOpsService.h"

#include "content/liveops/LiveEventRules.h"
#include "engine/base/ScopeExit.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/ConfigRules.h"

namespace Content::LiveOps {

using namespace VornGames::Framework;
using VornHalyx::CalendarData;

namespace {

bool isCalendarFetched = false;

constexpr std::int64_t SecondsADay = 86'400;
/// The snapshots are written at every commit of the preferences; a few running events take a few KiB.
constexpr std::size_t MaxSnapshotBytes = 48 << 10;

/// The calendar client hands over only events that keep the rules, but what the preferences hold may have been
/// written by an older game: nothing of an event is subtracted or handed over before it is known to keep them.
bool KeepsRules(const EventData& calendarEvent) {
    return Configs::ConfigRules<EventData>::FindProblems(calendarEvent, "").empty();
}

} // namespace

LiveOpsService::LiveOpsService(Ref<LiveOpsConfig> config, Ref<IUserPrefs> userPrefs, Ref<DiContainer> container,
                               Ref<Common::IDebugAdapter> debugAdapter)
    : _config(std::move(config)),
      _userPrefs(std::move(userPrefs)),
      _container(std::move(container)),
      _debugAdapter(std::move(debugAdapter)) {}

bool LiveOpsService::IsCalendarFetched() {
    return isCalendarFetched;
}

Task<> LiveOpsService::InitAsync() {
    _gateway = _container->Resolve<IVornFrameworkGateway>();
    // A retried start-up hands the early events over again, with countdowns of its own.
    // Only a restart, through `Dispose`, has the menu wait again: a retry in the background never does.
    _startUp.CancelAndRenew();
    _snapshots = _userPrefs->Get<OrderedMap<std::string, EventData>>(SNAPSHOT_LIST_KEY, {});
    _snapshots.RemoveIf([](const auto& entry) {
        if (KeepsRules(entry.second))
            return false;
        Log::Warning("The snapshot of {} is forgotten: it breaks the live events' rules",
                     DescribeLiveEvent(entry.second));
        return true;
    });

    const Task<> processing = ProcessCalendars();
    co_await Wait::Seconds(StartUpTimeout).OrDone(processing);
    if (!processing.IsDone())
        throw TimeoutError{};
    processing.GetResult();
}

void LiveOpsService::Dispose() {
    _startUp.CancelAndRenew();
    _snapshots.clear();
    isCalendarFetched = false;
}

void LiveOpsService::EraseEventSnapshot(const EventData& calendarEvent) {
    _snapshots.Remove(calendarEvent.id);
    SaveSnapshots();
}

void LiveOpsService::FetchCalendar() {
    ProcessCalendars().Forget();
}

Task<> LiveOpsService::ProcessCalendars() {
    const CancellationToken startUp = _startUp.GetToken();
    // Whatever happens to the calendars, the menu must not wait for them for ever. A start-up that a restart has
    // replaced leaves that to the next one, which asks for the calendars again.
    const ScopeExit markFetched{[startUp] {
        if (!startUp.IsCancelled())
            isCalendarFetched = true;
    }};
    const CancellationSource fetch;
    const bool isFetched = co_await TryFetch("", fetch.GetToken());
    if (startUp.IsCancelled())
        co_return;
    // The step has failed, so that analytics hear of it and the framework tries it again in the background.
    if (!isFetched)
        throw std::runtime_error("Calendar fetch failed!");
    co_await GetCalendarsByID(_config->GetData().calendarIds);
}

Task<> LiveOpsService::GetCalendarsByID(std::vector<std::string> calendarIds) {
    const auto pass = std::make_shared<Pass>();
    std::vector<Task<>> calendars;
    for (std::string& calendarId : calendarIds)
        calendars.push_back(ProcessCalendar(std::move(calendarId), pass));
    co_await WhenAll(std::move(calendars));
    ExpireSnapshots(*pass);
    if (pass->hasMissingCalendar)
        throw std::runtime_error("A calendar could not be fetched");
}

Task<bool> LiveOpsService::TryFetch(std::string calendarId, CancellationToken token) {
    try {
        co_return co_await _gateway->Services.LiveOpsCalendar->FetchCalendar(std::move(calendarId), token);
    } catch (const std::exception& error) {
        if (IsCancellation(std::current_exception()))
            throw;
        Log::Info("The calendar could not be asked for: {}", error.what());
    }
    co_return false;
}

Task<> LiveOpsService::ProcessCalendar(std::string calendarId, std::shared_ptr<Pass> pass) {
    const CancellationToken startUp = _startUp.GetToken();
    if (!co_await TryFetch(calendarId, {})) {
        // A restart that took the session away mid-request is no error: the next start-up asks again.
        if (startUp.IsCancelled())
            co_return;
        Log::Error("Calendar not found with id {}!", calendarId);
        pass->hasMissingCalendar = true;
        co_return;
    }
    const std::optional<CalendarData> calendar = _gateway->Services.LiveOpsCalendar->TryGetCalendarById(calendarId);
    if (!calendar) {
        _debugAdapter->LogError("LiveOpsConfig", fmt::format("Calendar not found with id ({})", calendarId));
        pass->hasMissingCalendar = true;
        co_return;
    }
    ActivateOngoing(*calendar, *pass);
    ActivateEarly(*calendar, pass);
}

void LiveOpsService::ActivateOngoing(const CalendarData& calendar, Pass& pass) {
    const std::int64_t now = Clock::GetUnixTime();
    for (const EventData& calendarEvent : calendar.events) {
        if (calendarEvent.startDateSec >= now || now > calendarEvent.endDateSec || !KeepsRules(calendarEvent))
            continue;
        bool isServed = false;
        for (const EventConfig* config : GetEventConfigs()) {
            if (config->TemplateId != calendarEvent.templateId)
                continue;
            HandOver(*config, calendarEvent, ActivationType::Ongoing);
            isServed = true;
        }
        // Even when its feature failed to take it, the event is running, and must not be expired.
        if (isServed) {
            StoreSnapshot(calendarEvent);
            pass.activeIds.insert(calendarEvent.id);
        }
    }
}

void LiveOpsService::ActivateEarly(const CalendarData& calendar, const std::shared_ptr<Pass>& pass) {
    const std::int64_t now = Clock::GetUnixTime();
    const std::int64_t gap = std::int64_t{_config->GetData().earlyEventTimeGapDays} * SecondsADay;
    for (const EventData& calendarEvent : calendar.events) {
        const EventConfig* config = FindFirstConfig(calendarEvent.templateId);
        if (!config || calendarEvent.startDateSec < now || !KeepsRules(calendarEvent))
            continue;
        // Both times are known to be sane now, so the difference cannot overflow.
        if (calendarEvent.startDateSec - now >= gap)
            continue;
        HandOver(*config, calendarEvent, ActivationType::Early);
        // Remembered as it starts, as a running event is at a start-up, so that a later start-up hands it over as
        // expired once it has ended; one that starts during this start-up is running, not one to expire.
        StartTimer(calendarEvent.startDateSec, [this, config, calendarEvent, pass] {
            // A device that slept through the whole event wakes after its end: it never ran, so it is neither handed
            // over as running nor remembered as one that ran.
            if (Clock::GetUnixTime() > calendarEvent.endDateSec) {
                Log::Info("{} ended before the game woke to start it", DescribeLiveEvent(calendarEvent));
                return;
            }
            HandOver(*config, calendarEvent, ActivationType::Ongoing);
            pass->activeIds.insert(calendarEvent.id);
            StoreSnapshot(calendarEvent);
        }).Forget();
    }
}

void LiveOpsService::ExpireSnapshots(const Pass& pass) {
    const std::int64_t now = Clock::GetUnixTime();
    std::vector<std::string> ids;
    for (const auto& [id, snapshot] : _snapshots)
        ids.push_back(id);

    std::vector<std::string> forgotten;
    for (const std::string& id : ids) {
        // A feature may erase snapshots while it is handed one.
        const EventData* stored = _snapshots.Find(id);
        if (!stored || pass.activeIds.contains(id))
            continue;
        const EventData snapshot = *stored;
        if (now - snapshot.endDateSec > SnapshotLifetime) {
            forgotten.push_back(id);
            continue;
        }
        if (pass.hasMissingCalendar && snapshot.endDateSec >= now)
            continue;
        if (const EventConfig* config = FindFirstConfig(snapshot.templateId))
            HandOver(*config, snapshot, ActivationType::Expired);
    }
    for (const std::string& id : forgotten)
        _snapshots.Remove(id);
    SaveSnapshots();
}

Task<> LiveOpsService::StartTimer(std::int64_t startDateSec, std::function<void()> action) {
    const CancellationToken token = _startUp.GetToken();
    // By the clock, not by counting seconds waited: a device that slept through the start hands the event over as it
    // wakes, not as late as it slept.
    while (Clock::GetUnixTime() < startDateSec)
        co_await Wait::Seconds(1, token);
    action();
}

const std::vector<const EventConfig*>& LiveOpsService::GetEventConfigs() {
    return Configs::ConfigInstaller::GetDefaults<LiveOpsConfig>().eventConfigs;
}

const EventConfig* LiveOpsService::FindFirstConfig(const std::string& templateId) {
    const auto& configs = GetEventConfigs();
    const auto found = std::ranges::find(configs, templateId, &EventConfig::TemplateId);
    return found == configs.end() ? nullptr : *found;
}

void LiveOpsService::HandOver(const EventConfig& config, const EventData& calendarEvent, ActivationType activation) {
    try {
        config.Initialize(calendarEvent, activation);
    } catch (const std::exception& error) {
        Log::Error("The live event {} could not be handed to {}: {}", calendarEvent.id, config.GetAssetName(),
                   error.what());
    }
}

void LiveOpsService::StoreSnapshot(const EventData& calendarEvent) {
    if (_snapshots.Contains(calendarEvent.id))
        return;
    _snapshots.Set(calendarEvent.id, calendarEvent);
    // The rules bound each event; only a backend that runs many at once could pass this, and then the preferences
    // stay small rather than its last events being reported as ended.
    if (Serialize(_snapshots).size() > MaxSnapshotBytes) {
        _snapshots.Remove(calendarEvent.id);
        Log::Warning("{} has no snapshot: the snapshots may hold {} KiB", DescribeLiveEvent(calendarEvent),
                     MaxSnapshotBytes >> 10);
        return;
    }
    SaveSnapshots();
}

void LiveOpsService::SaveSnapshots() {
    _userPrefs->Set(SNAPSHOT_LIST_KEY, _snapshots);
}

} // namespace Content::LiveOps
