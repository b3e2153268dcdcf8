/*
 * Fetches live event calendars over HTTP, checks their events, and keeps the result in memory and
 * in the preferences. InitAsync, FetchCalendar and GetDefaultCalendar lead to Download, which
 * builds the request, reads the answer and hands it to Store. Single events are treated leniently
 * and the calendar's id strictly: a bad event is left out, while a missing or different id refuses
 * the whole answer. Lookups go through GetCalendars, which loads the preferences on first use;
 * Store later replaces that copy along with the saved text.
 */
#include "backend/calendar/HalyxLiveOpsCalendar.h"

#include "engine/net/Web.h"
#include "engine/platform/storage/Preferences.h"
#include "framework/configs/ConfigRules.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;

constexpr std::string_view TAG = "HalyxLiveOpsCalendar";
constexpr double FetchTimeout = 5;
/// A shipped calendar answers with some twenty events of a few KiB each.
constexpr std::size_t MaxAnswerBytes = 1 << 20;
/// Far more than a calendar runs at once.
constexpr std::size_t MaxEvents = 64;
/// What all the kept calendars may take of the preferences, which are written at every commit.
constexpr std::size_t MaxCacheBytes = 64 << 10;
/// Refusals named one by one in an answer; the rest are counted.
constexpr std::size_t MaxRefusalLines = 5;

/// An id from outside, fit for a log line.
std::string Printable(std::string_view text) {
    std::string shown;
    // Stops after 64 characters and shows a byte that does not print as a question mark, so a line
    // break inside an id cannot split the log line. The cast is needed because isprint is
    // undefined for negative values, which a plain char can hold.
    for (const char c : text.substr(0, 64))
        shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return shown;
}

} // namespace

HalyxLiveOpsCalendar::HalyxLiveOpsCalendar(Ref<ISessionProvider> sessionService, Ref<VornFrameworkSettings> settings,
                                           Ref<Configs::VornFrameworkConfigs> configs)
    : _sessionService(std::move(sessionService)),
      _vornFrameworkSettings(std::move(settings)),
      _configs(std::move(configs)) {}

Task<> HalyxLiveOpsCalendar::InitAsync() {
    // Without the calendar feature the service counts as ready at once, and no session is needed.
    if (!_configs->GetData().hasHalyxLiveOpsCalendar) {
        _isReady = true;
        co_return;
    }
    try {
        if (!_sessionService->IsReady())
            throw std::runtime_error("Initialize session first!");
        const double start = Clock::GetRealTime();
        // FetchCalendar turns a refused answer into false, which is not looked at here: start-up
        // goes on, and IsReady stays as it was.
        const Task<bool> fetch = FetchCalendar({});
        co_await Wait::Seconds(FetchTimeout).OrDone(fetch);
        if (!fetch.IsDone())
            throw TimeoutError();
        VornLog::Log(TAG, "Fetch Duration: {}", Clock::GetRealTime() - start);
    } catch (const std::exception& error) {
        VornLog::Log(TAG, "Halyx HalyxLiveOpsCalendar Fetch Exception. {}", error.what());
        throw;
    }
}

const HalyxLiveOpsCalendar::Calendars& HalyxLiveOpsCalendar::GetCalendars() {
    if (_calendars)
        return *_calendars;
    Preferences& preferences = System<Preferences>();
    try {
        // With nothing saved, the default text gives an empty map. A text over 2 * 65536 = 131072
        // bytes ends in the same handler as one that does not parse.
        const std::string stored = preferences.GetString(SaveKey, "{}");
        // One kept by an older game that held anything is not worth the wait to read.
        if (stored.size() > 2 * MaxCacheBytes)
            throw DataError{fmt::format("the kept calendars are {} bytes", stored.size())};
        return _calendars.emplace(Deserialize<Calendars>(stored));
    } catch (const DataError& error) {
        VornLog::Log(TAG, "Calendar data get exception: {}", error.what());
        // The text is replaced and flushed at once, so the next run starts from an empty map
        // instead of failing on it again.
        preferences.SetString(SaveKey, "{}");
        preferences.Flush();
        return _calendars.emplace();
    }
}

std::optional<CalendarData> HalyxLiveOpsCalendar::TryGetCalendarById(std::string_view calendarId) {
    // The caller gets a copy, since the next Store replaces the map that this pointer leads into.
    const CalendarData* calendar = GetCalendars().Find(calendarId);
    return calendar ? std::optional(*calendar) : std::nullopt;
}

Task<bool> HalyxLiveOpsCalendar::FetchCalendar(std::string calendarId, CancellationToken token) {
    // Taken before the try block, so a failure to get the session reaches the caller instead of
    // turning into false.
    const Ref<Session> session = _sessionService->Get()->GetAdaptee();
    try {
        co_await Download(session, calendarId, token);
        // Nothing sets this back, so a later failed fetch leaves the service ready with the
        // calendars it has.
        _isReady = true;
        co_return true;
    } catch (const std::exception& error) {
        if (IsCancellation(std::current_exception()))
            throw;
        // Without a session there is nothing to tell: the step is tried again once there is one.
        if (session->GetAccessTokenString().empty())
            VornLog::Log(TAG, "Something went wrong: {}", error.what());
        else
            Report(fmt::format("The calendar {} is not taken: {}",
                               calendarId.empty() ? "of the player" : "'" + Printable(calendarId) + "'", error.what()));
        co_return false;
    }
}

CalendarData HalyxLiveOpsCalendar::ReadCalendar(const Json& answer) {
    CalendarData calendar{.calendarId = WireJson::Text(answer, "calendarId"),
                          .calendarName = WireJson::Text(answer, "calendarName")};
    const Json::array_t& events = WireJson::Elements(answer, "events");
    // With 70 events, places 0 to 63 are read and the last 6 are skipped.
    if (events.size() > MaxEvents)
        Report(fmt::format("The calendar '{}' has {} events, over the limit of {}: only the first are read",
                           Printable(calendar.calendarId), events.size(), MaxEvents));
    // Gathered first and logged together, so that ReportRefusals can cap the lines for an answer
    // full of bad events.
    std::vector<std::string> refusals;
    for (std::size_t place = 0; place < std::min(events.size(), MaxEvents); ++place) {
        EventData event;
        try {
            event = FromJson<EventData>(events[place]);
        } catch (const std::exception& error) {
            // The place, counted from 0, stands in for the id, which may be the very part that
            // does not read.
            refusals.push_back(fmt::format("its event {} does not read: {}", place, error.what()));
            continue;
        }
        const std::vector<std::string> problems = Configs::ConfigRules<EventData>::FindProblems(
            event, fmt::format("the live event '{}'", Printable(event.id)));
        if (!problems.empty()) {
            // An event that breaks several rules is still one refusal, so its problems share a
            // line and count once towards the cap.
            refusals.push_back(fmt::format("{}", fmt::join(problems, "; ")));
            continue;
        }
        calendar.events.push_back(std::move(event));
    }
    ReportRefusals(calendar.calendarId, refusals);
    return calendar;
}

void HalyxLiveOpsCalendar::ReportRefusals(const std::string& calendarId, const std::vector<std::string>& refusals) {
    // With 8 refusals, five get a line of their own and the closing line counts the other 3; with
    // 5 or fewer there is no closing line.
    for (std::size_t index = 0; index < std::min(refusals.size(), MaxRefusalLines); ++index)
        Report(fmt::format("The calendar '{}' leaves out an event: {}", Printable(calendarId), refusals[index]));
    if (refusals.size() > MaxRefusalLines)
        Report(fmt::format("The calendar '{}' leaves out {} more events", Printable(calendarId),
                           refusals.size() - MaxRefusalLines));
}

void HalyxLiveOpsCalendar::Report(std::string line) {
    // Every retry of a start-up brings the same answer again: once in the log is enough.
    constexpr std::size_t MaxRemembered = 1000;
    // Emptying the set at 1000 lines bounds its memory; a line from before that is logged once
    // more if it comes again.
    if (_reported.size() >= MaxRemembered)
        _reported.clear();
    if (_reported.insert(line).second)
        Log::Warning("{}", line);
}

Task<std::optional<CalendarData>> HalyxLiveOpsCalendar::GetDefaultCalendar(CancellationToken token) {
    // Filled here alone: a default calendar that FetchCalendar brought is stored, but the first
    // call here still downloads one. A failed download leaves it empty, so the next call asks
    // again.
    if (!_defaultCalendar) {
        const Ref<ISessionAdapter> session = co_await _sessionService->GetAsync();
        try {
            _defaultCalendar = co_await Download(session->GetAdaptee(), {}, token);
        } catch (const std::exception&) {
            co_return std::nullopt;
        }
    }
    co_return _defaultCalendar;
}

Task<CalendarData> HalyxLiveOpsCalendar::Download(Ref<Session> session, std::string calendarId,
                                                  CancellationToken token) {
    if (session->GetAccessTokenString().empty())
        throw std::runtime_error("There is no access token");
    // Sent outside the client library, so nobody else renews the token; and a failed fetch ends running events.
    if (session->GetAccessToken().IsExpired())
        co_await session->UpdateAccessTokenAsync({}, token);

    // Built after the renewal, because the headers are taken from the session as it is now.
    WebRequest request = BuildRequest(*session, calendarId);
    request.maxSize = MaxAnswerBytes;
    const WebResponse response = co_await Web::Send(std::move(request), token);
    VornLog::Log(TAG, "The server answered {} with {} bytes", response.status, response.body.size());
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("The server answered {}", response.status));
    // Both id checks come before Store, so a refused answer leaves the kept calendars alone. An
    // empty calendarId accepts whichever calendar the server names.
    CalendarData calendar = ReadCalendar(WireJson::ParseObject(response.body));
    if (calendar.calendarId.empty())
        throw std::runtime_error("The calendar has no id");
    if (!calendarId.empty() && calendar.calendarId != calendarId)
        throw std::runtime_error(fmt::format("The calendar {} was asked for and {} came", Printable(calendarId),
                                             Printable(calendar.calendarId)));
    // Store may trim events to fit the cache, but the caller gets the calendar as it was read.
    Store(calendar, calendarId.empty());
    co_return calendar;
}

WebRequest HalyxLiveOpsCalendar::BuildRequest(const Session& session, const std::string& calendarId) const {
    WebRequest request{.method = "POST",
                       .url = fmt::format("{}/eventcalendar/1/apps/{}/players/{}/events",
                                          _vornFrameworkSettings->ServerUrl,
                                          Url::EncodeSegment(_vornFrameworkSettings->GetClientId()),
                                          Url::EncodeSegment(session.GetAccountId())),
                       .headers = {{"Content-Type", "application/json"}}};
    if (!calendarId.empty())
        request.url += "?defaultCalendarId=" + Url::Encode(calendarId);
    session.ApplyRequestHeaders(
        [&](const std::string& name, const std::string& value) { request.headers.emplace_back(name, value); });
    return request;
}

void HalyxLiveOpsCalendar::Store(const CalendarData& calendar, bool isDefault) {
    // Neither field is saved, so both start empty in each run. They decide below which calendars
    // stay: when the default changes from "a" to "b", "a" is dropped unless it was also asked for
    // by id.
    if (isDefault)
        _defaultId = calendar.calendarId;
    else if (std::ranges::find(_askedIds, calendar.calendarId) == _askedIds.end())
        _askedIds.push_back(calendar.calendarId);
    Calendars calendars = GetCalendars();
    // The old copy goes first, so that its size does not count against the new one in
    // WithinBudget.
    calendars.Remove(calendar.calendarId);
    calendars.Set(calendar.calendarId, WithinBudget(calendar, calendars));
    // A server that names a new default calendar each time must not make the stored entry grow.
    calendars.RemoveIf([&](const auto& entry) {
        return entry.first != _defaultId && std::ranges::find(_askedIds, entry.first) == _askedIds.end();
    });
    // Has to come before the move below, which takes the map's contents.
    System<Preferences>().SetString(SaveKey, Serialize(calendars));
    _calendars = std::move(calendars);
}

CalendarData HalyxLiveOpsCalendar::WithinBudget(const CalendarData& calendar, const Calendars& others) {
    std::size_t used = 0;
    for (const auto& [id, other] : others)
        used += Serialize(other).size();
    // Id and name are kept even when no event fits, so the calendar can still be found by its id.
    CalendarData kept{.calendarId = calendar.calendarId, .calendarName = calendar.calendarName};
    std::size_t left = 0;
    for (const EventData& event : calendar.events) {
        // An event that does not fit is still added to the sum, so everything after it is left out
        // too and an unbroken start of the list remains. With 60000 bytes taken by the others and
        // events of 3000, 4000 and 1000 bytes, the sums are 63000, 67000 and 68000 against 65536:
        // just the first stays.
        used += Serialize(event).size();
        if (used > MaxCacheBytes)
            ++left;
        else
            kept.events.push_back(event);
    }
    if (left > 0)
        Report(fmt::format("The calendar '{}' leaves out its last {} events: the calendars kept may hold {} KiB",
                           Printable(calendar.calendarId), left, MaxCacheBytes >> 10));
    return kept;
}

} // namespace VornGames::Framework::VornHalyx
