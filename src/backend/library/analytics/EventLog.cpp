/*
 * Keeps unconfirmed events as numbered JSON texts in a queue bounded by size, and writes them out
 * as gzipped batches for a request or for the file. Neighbouring events with equal credentials
 * share one credentials object, and that sharing marks where a batch begins and ends. An upload
 * copies the front of the queue without removing it; confirming its last number does that later.
 * Loading passes stored events through the same path as new ones, so the limits hold for them too.
 */
#include "backend/library/analytics/EventLog.h"

#include "backend/library/core/LocalStorage.h"
#include "backend/library/core/Logger.h"
#include "engine/net/codecs/Gzip.h"
#include "engine/net/codecs/WireJson.h"
#include "engine/platform/storage/Files.h"

namespace Halyx {
namespace {

constexpr Logger Out{"Analytics"};
constexpr std::size_t MaxSize = 2 << 20;
// Limits a single event, and is also the mark at which an upload stops taking more. Both count the
// text before compression.
constexpr std::size_t MaxUploadSize = 256 << 10;
constexpr std::size_t MaxFileSize = 8 * MaxSize;

} // namespace

// A failure halfway through keeps the events added up to that point, and the log is usable either
// way.
EventLog::EventLog(std::filesystem::path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        Out.Warning("The stored events cannot be read: {}", error.what());
    }
}

void EventLog::Add(const Credentials& credentials, const Json& event) {
    std::string text = WireJson::Write(event);
    if (text.size() > MaxUploadSize)
        return Out.Warning("An event of {} bytes is too large to send", text.size());

    // Compares by value, so that equal credentials end up as the same pointer, which is what
    // `WriteBatches` compares.
    const bool continuesBatch = !_entries.empty() && *_entries.back().credentials == credentials;
    _size += text.size();
    // Numbers start at 1 and only grow, which leaves 0 free to mean an upload without events.
    _entries.push_back({++_lastNumber,
                        continuesBatch ? _entries.back().credentials : std::make_shared<Credentials>(credentials),
                        std::move(text)});
    // Drops one event per round from the front. The newest always stays, since a single event is
    // far smaller than `MaxSize`.
    while (_size > MaxSize)
        Confirm(_entries.front().number);
}

EventLog::Upload EventLog::PrepareUpload() const {
    std::size_t count = 0;
    // The size is tested before each event is added, so the last may go over: three events of 100
    // KiB all go, as 200 is still below 256. A queue that is not empty thus yields at least one
    // event.
    for (std::size_t size = 0; count < _entries.size() && size < MaxUploadSize; ++count)
        size += _entries[count].event.size();
    const auto asItIs = [](std::string_view token) { return std::string(token); };
    return {Gzip::Compress(WriteBatches(count, asItIs)), count == 0 ? 0 : _entries[count - 1].number};
}

void EventLog::Confirm(std::uint64_t lastNumber) {
    for (; !_entries.empty() && _entries.front().number <= lastNumber; _entries.pop_front())
        _size -= _entries.front().event.size();
}

void EventLog::Save() const {
    try {
        // With nothing left the file has to go, or the next instance would load events that were
        // already confirmed.
        if (IsEmpty())
            std::filesystem::remove(_file);
        else
            Files::WriteAtomically(_file, Gzip::Compress(WriteBatches(_entries.size(), LocalStorage::Encipher)));
    } catch (const std::runtime_error& error) {
        Out.Warning("The events cannot be stored: {}", error.what());
    }
}

// Put together as text, because the events are kept as text: a tenth of the memory, and their size is known.
std::string EventLog::WriteBatches(std::size_t count, std::string (*writeToken)(std::string_view)) const {
    // Keeps the order of the events: credentials A, A, B, A give three batches, not two. The views
    // point into `_entries`, which must not change until the text is put together.
    std::vector<std::string> batches;
    for (std::size_t next = 0; next < count;) {
        const auto credentials = _entries[next].credentials;
        std::vector<std::string_view> events;
        for (; next < count && _entries[next].credentials == credentials; ++next)
            events.push_back(_entries[next].event);
        // The events go in as they are, being JSON already; the credentials are plain strings and
        // need `WireJson::Write` to quote them.
        batches.push_back(fmt::format(R"({{"accessToken":{},"appEnv":{},"events":[{}]}})",
                                      WireJson::Write(writeToken(credentials->accessToken)),
                                      WireJson::Write(credentials->appEnv), fmt::join(events, ",")));
    }
    return fmt::format(R"({{"batches":[{}]}})", fmt::join(batches, ","));
}

// Reverses `Save`, so `Decipher` here has to match `Encipher` there. The events are numbered
// afresh, as numbers are not stored.
void EventLog::Load() {
    const std::optional<std::string> stored = Files::ReadOwn(_file);
    if (!stored)
        return;
    const Json json = WireJson::ParseObject(Gzip::Decompress(*stored, MaxFileSize));
    for (const Json& batch : WireJson::Elements(json, "batches")) {
        const Credentials credentials{LocalStorage::Decipher(WireJson::Text(batch, "accessToken")),
                                      WireJson::Text(batch, "appEnv")};
        for (const Json& event : WireJson::Elements(batch, "events"))
            Add(credentials, event);
    }
}

} // namespace Halyx
