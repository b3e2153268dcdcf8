#include "backend/calendar/HalyxLiveOpsCalendar.h"

#include "engine/net/Web.h"
#include "engine/platform/storage/Preferences.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;

constexpr std::string_view TAG = "HalyxLiveOpsCalendar";
constexpr double FetchTimeout = 5;
/// Far more than a calendar runs at once; every event kept is written at every flush of the preferences.
constexpr std::size_t MaxEvents = 1000;

} // namespace

HalyxLiveOpsCalendar::HalyxLiveOpsCalendar(Ref<ISessionProvider> sessionService, Ref<VornFrameworkSettings> settings,
                                           Ref<Configs::VornFrameworkConfigs> configs)
    : _sessionService(std::move(sessionService)),
      _vornFrameworkSettings(std::move(settings)),
      _configs(std::move(configs)) {}

Task<> HalyxLiveOpsCalendar::InitAsync() {
    if (!_configs->GetData().hasHalyxLiveOpsCalendar) {
        _isReady = true;
        co_return;
    }
    try {
        if (!_sessionService->IsReady())
            throw std::runtime_error("Initialize session first!");
        const double start = Clock::GetRealTime();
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
        return _calendars.emplace(Deserialize<Calendars>(preferences.GetString(SaveKey, "{}")));
    } catch (const DataError& error) {
        VornLog::Log(TAG, "Calendar data get exception: {}", error.what());
        preferences.SetString(SaveKey, "{}");
        preferences.Flush();
        return _calendars.emplace();
    }
}

std::optional<CalendarData> HalyxLiveOpsCalendar::TryGetCalendarById(std::string_view calendarId) {
    const CalendarData* calendar = GetCalendars().Find(calendarId);
    return calendar ? std::optional(*calendar) : std::nullopt;
}

Task<bool> HalyxLiveOpsCalendar::FetchCalendar(std::string calendarId, CancellationToken token) {
    const Ref<Session> session = _sessionService->Get()->GetAdaptee();
    try {
        co_await Download(session, calendarId, token);
        _isReady = true;
        co_return true;
    } catch (const std::exception& error) {
        VornLog::Log(TAG, "Something went wrong: {}", error.what());
        co_return false;
    }
}

Task<std::optional<CalendarData>> HalyxLiveOpsCalendar::GetDefaultCalendar(CancellationToken token) {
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

    const WebResponse response = co_await Web::Send(BuildRequest(*session, calendarId), token);
    VornLog::Log(TAG, "The server answered {} with {} bytes", response.status, response.body.size());
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("The server answered {}", response.status));
    auto calendar = FromJson<CalendarData>(WireJson::ParseObject(response.body));
    if (calendar.calendarId.empty())
        throw std::runtime_error("The calendar has no id");
    if (!calendarId.empty() && calendar.calendarId != calendarId)
        throw std::runtime_error(
            fmt::format("The calendar {} was asked for and {} came", calendarId, calendar.calendarId));
    if (calendar.events.size() > MaxEvents) {
        Log::Warning("The calendar {} has {} events; only the first {} are kept", calendar.calendarId,
                     calendar.events.size(), MaxEvents);
        calendar.events.resize(MaxEvents);
    }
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
    if (isDefault)
        _defaultId = calendar.calendarId;
    else if (std::ranges::find(_askedIds, calendar.calendarId) == _askedIds.end())
        _askedIds.push_back(calendar.calendarId);
    Calendars calendars = GetCalendars();
    calendars.Set(calendar.calendarId, calendar);
    // A server that names a new default calendar each time must not make the stored entry grow.
    calendars.RemoveIf([&](const auto& entry) {
        return entry.first != _defaultId && std::ranges::find(_askedIds, entry.first) == _askedIds.end();
    });
    System<Preferences>().SetString(SaveKey, Serialize(calendars));
    _calendars = std::move(calendars);
}

} // namespace VornGames::Framework::VornHalyx
