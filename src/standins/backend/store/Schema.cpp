/*
 * Opens the backend's database, creates the tables it lacks, and recovers from a damaged file by
 * moving it away and starting empty. OpenDatabase first looks at what lies at the path, then runs
 * the schema script, whose failure is what reveals the damage. SQLite's companion files must go
 * whenever the database itself goes.
 */
#include "standins/backend/store/Schema.h"

#include "engine/base/Log.h"
#include "engine/platform/storage/Files.h"

namespace Standins::Backend {
namespace {

// Times are milliseconds since the epoch. Tokens are kept only as hashes.
// Whatever references `players` is personal data, and goes with the player when they are erased.
constexpr const char* Schema = R"(
    PRAGMA foreign_keys = ON;
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, customerId TEXT, created INTEGER, data TEXT DEFAULT '{}', sessions INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS refreshTokens (hash TEXT PRIMARY KEY, player TEXT);
    CREATE TABLE IF NOT EXISTS accessTokens (hash TEXT PRIMARY KEY, player TEXT, expires INTEGER);
    CREATE TABLE IF NOT EXISTS erasures (
        player TEXT PRIMARY KEY, state TEXT, created INTEGER, lastModified INTEGER, scheduledErasure INTEGER);
    CREATE TABLE IF NOT EXISTS networks (
        player TEXT REFERENCES players ON DELETE CASCADE, type TEXT, id TEXT,
        PRIMARY KEY (type, id), UNIQUE (player, type));
    CREATE TABLE IF NOT EXISTS consents (
        player TEXT REFERENCES players ON DELETE CASCADE, id TEXT, version TEXT, answer TEXT, properties TEXT,
        modified INTEGER, PRIMARY KEY (player, id));
    CREATE TABLE IF NOT EXISTS storage (
        player TEXT REFERENCES players ON DELETE CASCADE, key TEXT, value TEXT, encoding TEXT, hash TEXT,
        PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS messages (
        player TEXT REFERENCES players ON DELETE CASCADE, feed TEXT, id TEXT, position INTEGER, content TEXT,
        received INTEGER, readAt INTEGER DEFAULT 0, claimedAt INTEGER DEFAULT 0, PRIMARY KEY (player, feed, id));
    CREATE TABLE IF NOT EXISTS feedPositions (
        player TEXT REFERENCES players ON DELETE CASCADE, feed TEXT, position INTEGER, PRIMARY KEY (player, feed));
    CREATE TABLE IF NOT EXISTS devices (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE, token TEXT, type TEXT);
    CREATE TABLE IF NOT EXISTS events (
        number INTEGER PRIMARY KEY, player TEXT REFERENCES players ON DELETE CASCADE, event TEXT);
    COMMIT;
)";

// The script runs at every opening: foreign_keys holds for one connection only, and SQLite ignores
// it inside a transaction, hence its place before BEGIN. IF NOT EXISTS leaves existing tables and
// their rows as they are.
Database OpenWithSchema(const std::filesystem::path& file) {
    Database database(file);
    database.RunScript(Schema);
    return database;
}

} // namespace

// The connection must be closed by now, or SQLite would still be using the files being moved.
void SetDatabaseAside(const std::filesystem::path& file, std::string_view reason) {
    Engine::Log::Warning("The backend's database is damaged ({}) and was moved to {}; a new one is made", reason,
                         Engine::Files::SetAside(file).string());
    for (const std::string_view suffix : {"-wal", "-shm"}) {
        std::filesystem::path beside = file;
        // Appends to the file name, where /= would add a folder level: "a.db" gives "a.db-wal",
        // which is then renamed to "a.db-wal.damaged".
        beside += suffix;
        std::error_code ignored; // most often there is none
        std::filesystem::rename(beside, beside.string() + ".damaged", ignored);
    }
}

Database OpenDatabase(const std::filesystem::path& file) {
    if (file.empty())
        return OpenWithSchema(file);
    std::error_code error;
    // Looks at a link itself and not at its target, so even a link to a good database is set
    // aside.
    const auto status = std::filesystem::symlink_status(file, error);
    if (std::filesystem::is_symlink(status) ||
        (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)))
        SetDatabaseAside(file, "it is not a file");
    else if (!std::filesystem::exists(status)) {
        // A log left without its database would be played into the new one.
        for (const std::string_view suffix : {"-wal", "-shm"}) {
            std::filesystem::path beside = file;
            beside += suffix;
            std::filesystem::remove(beside, error);
        }
    }
    // Only damage is handled here; other failures, such as a full disk, pass through and leave the
    // file in place. By the time the handler runs, unwinding has closed the first connection. A
    // second failure reaches the caller.
    try {
        return OpenWithSchema(file);
    } catch (const Database::DamagedError& damage) {
        SetDatabaseAside(file, damage.what());
        return OpenWithSchema(file);
    }
}

} // namespace Standins::Backend
