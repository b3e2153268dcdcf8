#pragma once

#include "standins/backend/Router.h"
#include "standins/backend/http/Listener.h"

#include <mutex>

namespace Standins::Backend {

/// The publisher's backend, on this machine: the real protocol over loopback HTTP, with its players in SQLite.
///
/// It serves from its construction to its destruction, on threads of its own. One lock lets a single request at a
/// time at the data, each inside a transaction, and makes every method here safe to call meanwhile. Its time is the
/// engine's `Clock`.
class LocalBackend {
public:
    struct Options {
        /// Holds the database and the client secret. When empty, both are kept in memory only.
        std::filesystem::path dataFolder;
        /// When empty, the data folder's own random secret.
        std::string clientSecret;
        /// Zero takes any free port.
        int port = 0;
        /// For `GetRequests`. Off in the game, where the record would only grow.
        bool recordsRequests = false;
    };

    static std::filesystem::path GetSecretPath(const std::filesystem::path& dataFolder);

    /// Throws when the port is taken or the data folder cannot be written.
    LocalBackend(Options options, Content content);

    const std::string& GetUrl() const { return _url; }
    const std::string& GetClientSecret() const { return _clientSecret; }
    /// While it is down, connections are refused. It comes back on the same port.
    void SetUp(bool isUp);

    // What follows is for tests, and cannot be reached over HTTP.

    /// Moves the server's clock away from the engine's.
    void MoveClock(double seconds);
    /// Of the faults that match a request, the one forced first strikes.
    void Force(Fault fault);
    void ClearFaults();
    void EditContent(const std::function<void(Content&)>& edit);
    std::vector<Request> GetRequests(std::string_view pathPart = "") const;
    void ClearRequests();
    /// The analytics events that it has stored, oldest first; those of one type, if given.
    std::vector<Json> GetEvents(std::string_view type = "");
    /// One statement on the tables of store/Schema.cpp.
    std::vector<Database::Row> RunSql(const char* statement, Database::Values values = {});

private:
    Reply Serve(Request request);
    Fault TakeFault(const Request& request);
    Response Answer(const Request& request);
    Response AnswerOnce(const Request& request);

    mutable std::mutex _mutex;
    std::string _clientSecret;
    Content _content;
    /// Empty when the database is in memory.
    std::filesystem::path _databaseFile;
    Database _database;
    Router _router;
    std::int64_t _clockOffset = 0; ///< milliseconds
    std::vector<Fault> _faults;
    bool _recordsRequests;
    std::vector<Request> _requests;
    std::string _url;
    Listener _listener; ///< last, so that its threads end before anything they use
};

} // namespace Standins::Backend
