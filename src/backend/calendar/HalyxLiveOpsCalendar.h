#pragma once

#include "backend/calendar/ILiveOpsCalendarProvider.h"
#include "backend/session/ISessionProvider.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/settings/VornFrameworkSettings.h"

#include <set>

namespace VornGames::Framework::VornHalyx {

/// Fetches calendars, with web requests of its own, and keeps them in the preferences.
class HalyxLiveOpsCalendar : public Object, public ILiveOpsCalendarProvider, public ILiveOpsCalendarInitializer {
public:
    static constexpr const char* SaveKey = "HalyxLiveOpsCalendar.Cache.save";

    HalyxLiveOpsCalendar(Ref<ISessionProvider> sessionService, Ref<VornFrameworkSettings> settings,
                         Ref<Configs::VornFrameworkConfigs> configs);

    /// Fails without a session, or when the answer takes too long; a refusal does not fail it.
    Task<> InitAsync() override;
    bool IsReady() const override { return _isReady; }

    const Calendars& GetCalendars() override;
    std::optional<CalendarData> TryGetCalendarById(std::string_view calendarId) override;
    Task<bool> FetchCalendar(std::string calendarId, CancellationToken token = {}) override;
    Task<std::optional<CalendarData>> GetDefaultCalendar(CancellationToken token = {}) override;

private:
    /// Fails unless a calendar has arrived and been stored.
    Task<CalendarData> Download(Ref<Session> session, std::string calendarId, CancellationToken token);
    WebRequest BuildRequest(const Session& session, const std::string& calendarId) const;
    /// The events that read and keep the live events' rules; each that does not is left out with a line.
    CalendarData ReadCalendar(const Json& answer);
    /// Those of the calendar's events, in order, that fit beside the other calendars kept.
    CalendarData WithinBudget(const CalendarData& calendar, const Calendars& others);
    void ReportRefusals(const std::string& calendarId, const std::vector<std::string>& refusals);
    /// A warning, once for as long as the game runs.
    void Report(std::string line);
    /// Keeps the calendars asked for by id in this run and the latest default one; those of earlier runs stay
    /// until the first answer of this one.
    void Store(const CalendarData& calendar, bool isDefault);

    Ref<ISessionProvider> _sessionService;
    Ref<VornFrameworkSettings> _vornFrameworkSettings;
    Ref<Configs::VornFrameworkConfigs> _configs;
    std::optional<Calendars> _calendars;
    std::optional<CalendarData> _defaultCalendar;
    std::vector<std::string> _askedIds;
    std::string _defaultId;
    std::set<std::string> _reported;
    bool _isReady = false;
};

} // namespace VornGames::Framework::VornHalyx
