/*
 * Answers the game's HTTP requests from a SQLite database, and lets tests bend those answers. The
 * listener hands each request to Serve, which takes the first matching fault and then either uses
 * its forced answer or goes through Answer and AnswerOnce to the router. One mutex covers the
 * database, content, clock offset, faults and recorded requests, so requests are served one by
 * one.
 */
#include "standins/backend/LocalBackend.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/net/codecs/SecretFile.h"
#include "standins/backend/services/Services.h"
#include "standins/backend/store/Schema.h"

namespace Standins::Backend {
namespace {

// A secret given in the options wins. Without one, a data folder keeps its secret from run to run,
// while a backend in memory gets a new token each time.
std::string ChooseSecret(const LocalBackend::Options& options) {
    if (!options.clientSecret.empty())
        return options.clientSecret;
    return options.dataFolder.empty()
               ? Engine::Entropy::NewToken()
               : Engine::SecretFile::LoadOrCreate(LocalBackend::GetSecretPath(options.dataFolder));
}

std::filesystem::path GetDatabaseFile(const std::filesystem::path& folder) {
    if (folder.empty())
        return {};
    std::filesystem::create_directories(folder);
    return folder / "backend.sqlite";
}

} // namespace

std::filesystem::path LocalBackend::GetSecretPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "client-secret";
}

LocalBackend::LocalBackend(Options options, Content content)
    : _clientSecret(ChooseSecret(options)),
      _content(std::move(content)),
      _databaseFile(GetDatabaseFile(options.dataFolder)),
      _database(OpenDatabase(_databaseFile)),
      _recordsRequests(options.recordsRequests),
      _listener(options.port, std::bind_front(&LocalBackend::Serve, this)) {
    for (const auto addRoutes : {AddSessionRoutes, AddPlayerRoutes, AddConfigurationRoutes, AddCalendarRoutes,
                                 AddStorageRoutes, AddAnalyticsRoutes, AddDownloadRoutes, AddInboxRoutes, AddPushRoutes,
                                 AddConsentRoutes, AddErasureRoutes, AddPageRoutes})
        addRoutes(_router);
    _url = fmt::format("http://127.0.0.1:{}", _listener.GetPort());
    // Opened last, because a request may arrive at once and needs the routes and the URL in place.
    _listener.Open();
}

void LocalBackend::SetUp(bool isUp) {
    if (isUp)
        _listener.Open();
    else
        _listener.Close();
}

void LocalBackend::MoveClock(double seconds) {
    const std::scoped_lock lock(_mutex);
    // Moves add up: 1.5 and then -0.5 leave the server 1000 milliseconds ahead.
    _clockOffset += std::llround(seconds * 1000);
}

void LocalBackend::Force(Fault fault) {
    const std::scoped_lock lock(_mutex);
    _faults.push_back(std::move(fault));
}

void LocalBackend::ClearFaults() {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

void LocalBackend::EditContent(const std::function<void(Content&)>& edit) {
    const std::scoped_lock lock(_mutex);
    // Runs under the lock, which is not recursive: an edit that called a locking method of this
    // backend would deadlock.
    edit(_content);
}

std::vector<Request> LocalBackend::GetRequests(std::string_view pathPart) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Request> matching;
    std::ranges::copy_if(_requests, std::back_inserter(matching),
                         [&](const Request& request) { return request.path.find(pathPart) != std::string::npos; });
    return matching;
}

void LocalBackend::ClearRequests() {
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

// An empty type matches the '' in the statement's list and so selects all events. The lock is left
// to RunSql, as taking it here too would deadlock.
std::vector<Json> LocalBackend::GetEvents(std::string_view type) {
    std::vector<Json> events;
    for (const Database::Row& row :
         RunSql("SELECT event FROM events WHERE ?1 IN ('', event ->> 'type') ORDER BY number", {type}))
        events.push_back(WireJson::Parse(WireJson::Text(row, "event")));
    return events;
}

std::vector<Database::Row> LocalBackend::RunSql(const char* statement, Database::Values values) {
    const std::scoped_lock lock(_mutex);
    return _database.Run(statement, values);
}

Reply LocalBackend::Serve(Request request) {
    const std::scoped_lock lock(_mutex);
    if (_recordsRequests)
        _requests.push_back(request);

    // Kept in the reply as well, so that the listener receives the fault along with the response.
    Reply reply{.fault = TakeFault(request)};
    const Fault& fault = reply.fault;
    if (fault.ignoreRange)
        request.headers.erase("range");
    // A forced status or body keeps the request from the routes, and the missing half is filled
    // in: a body alone goes out with 200, a status alone with an empty body.
    if (fault.status || fault.body)
        reply.response = {fault.status.value_or(200), fault.body.value_or("")};
    else if (!fault.drop)
        reply.response = Answer(request);
    if (fault.edit)
        fault.edit(reply.response);
    return reply;
}

// Uses up one strike of the first fault that has any left and whose path occurs in the request's.
// Spent faults stay in the list and are passed over; an empty path matches every request.
Fault LocalBackend::TakeFault(const Request& request) {
    for (Fault& fault : _faults) {
        if (fault.times > 0 && request.path.find(fault.path) != std::string::npos) {
            --fault.times;
            return fault;
        }
    }
    return {};
}

// Tries a second time only after damage to a database file. A database in memory has no file to
// set aside, so its error goes on to the caller, as does damage found on the second try.
Response LocalBackend::Answer(const Request& request) {
    try {
        return AnswerOnce(request);
    } catch (const Database::DamagedError& error) {
        if (_databaseFile.empty())
            throw;
        // Found damaged while the game runs: closed, set aside, and the request answered from a new one.
        _database = Database({});
        SetDatabaseAside(_databaseFile, error.what());
        _database = OpenDatabase(_databaseFile);
        return AnswerOnce(request);
    }
}

Response LocalBackend::AnswerOnce(const Request& request) {
    Call call{request, _database, _content, _url, _clientSecret};
    call.now = Engine::Clock::GetUtcNow().time_since_epoch().count() + _clockOffset;
    try {
        // A transaction of its own, finished before the handler's begins, so a handler that throws
        // does not take the erasures with it.
        _database.Transact([&] { CarryOutErasures(call); });
        Response response;
        _database.Transact([&] { response = _router.Dispatch(call); });
        return response;
    } catch (const Database::DamagedError&) {
        // Caught ahead of std::exception, which would turn it into a 500 and keep Answer from
        // replacing the database.
        throw;
    } catch (const Refusal& refusal) {
        return Response::Error(refusal.status, refusal.what());
    } catch (const Engine::CodecError& error) {
        return Response::Error(400, error.what());
    } catch (const Json::exception&) {
        return Response::Error(400, "A member has the wrong type");
    } catch (const std::exception& error) {
        Engine::Log::Error("The local backend failed on {} {}: {}", request.method, request.path, error.what());
        return Response::Error(500, "Internal error");
    }
}

} // namespace Standins::Backend
