#pragma once

#include "engine/net/codecs/WireJson.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace Standins::Backend {

/// A live event that comes round again and again, or once when it has no period.
struct CalendarEntry {
    std::string calendarId;
    std::string id;
    std::string name;
    std::string templateId;
    int templateVersion = 1;
    std::int64_t firstStart = 0;                               ///< seconds since the epoch
    std::int64_t duration = 0;                                 ///< seconds
    std::int64_t period = 0;                                   ///< seconds
    std::vector<Engine::Json> configs{Engine::Json::object()}; ///< the occurrences take these in turn

    /// An entry as the README describes it, named by its file. Throws when it is malformed.
    static CalendarEntry Read(const Engine::Json& json, std::string id, const std::string& defaultCalendarId);
};

/// What the backend publishes: the files of assets/backend/, whose README describes them.
struct Content {
    Engine::Json configuration = Engine::Json::object();
    Engine::Json consents = Engine::Json::array();
    Engine::Json directMessages = Engine::Json::array();
    Engine::Json feeds = Engine::Json::array();
    std::string defaultCalendarId = "live";
    std::vector<CalendarEntry> calendarEntries;
    std::map<std::string, std::string> pages;
    /// Every file below it can be downloaded.
    std::filesystem::path downloadsFolder;
    /// The main content catalogue and its hash file, as the game downloads them for whichever version it is: the
    /// build's own until a newer one is published. Served as they stand, so they may be damaged on purpose.
    std::string catalog;
    std::string catalogHash;

    /// Whether that download is the main catalogue or its hash, which every version of the game names after itself.
    static bool IsMainCatalogName(std::string_view name);
    /// The file's bytes, from the published catalogue or the downloads folder; empty when there is none.
    std::optional<std::string> ReadDownload(const std::string& name) const;

    /// Throws, naming the file, when one is missing or malformed.
    static Content Load(const std::filesystem::path& folder, const std::filesystem::path& downloadsFolder);
    /// What ships with the game.
    static Content LoadInstalled();
};

} // namespace Standins::Backend
