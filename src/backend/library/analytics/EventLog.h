#pragma once

#include "engine/data/Json.h"

#include <deque>
#include <filesystem>

namespace Halyx {

/// The analytics events that the backend has not confirmed yet, oldest first. When there are too many, the oldest go.
class EventLog {
public:
    /// Under which an event was logged.
    struct Credentials {
        std::string accessToken;
        std::string appEnv;

        bool operator==(const Credentials&) const = default;
    };

    /// The oldest events, as many as one request should carry.
    struct Upload {
        std::string gzippedBody;
        std::uint64_t lastNumber = 0;
    };

    /// Takes up what `Save` left in the file.
    explicit EventLog(std::filesystem::path file);

    bool IsEmpty() const { return _entries.empty(); }
    void Add(const Credentials& credentials, const Engine::Json& event);
    Upload PrepareUpload() const;
    /// Forgets the events of that upload, and keeps any that came after.
    void Confirm(std::uint64_t lastNumber);
    /// A failure is logged.
    void Save() const;

private:
    struct Entry {
        std::uint64_t number;
        std::shared_ptr<const Credentials> credentials; ///< shared within a batch
        std::string event;
    };

    /// {"batches": [...]} of the first `count` events.
    std::string WriteBatches(std::size_t count, std::string (*writeToken)(std::string_view)) const;
    void Load();

    std::filesystem::path _file;
    std::deque<Entry> _entries;
    std::size_t _size = 0; ///< of all events' texts
    std::uint64_t _lastNumber = 0;
};

} // namespace Halyx
