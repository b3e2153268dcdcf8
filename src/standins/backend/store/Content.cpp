/*
 * Loads what the backend serves from the installed files, and hands out downloads from it. The
 * readers check the files while loading and throw with the file's name, so a mistake shows up at
 * the start and not in the middle of a request. Load reads the backend's own folder, and
 * LoadInstalled adds the generated catalogue, which ReadDownload then serves from memory.
 */
#include "standins/backend/store/Content.h"

#include "engine/assets/AssetFiles.h"
#include "engine/platform/storage/Files.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <set>

namespace Standins::Backend {
namespace {

namespace fs = std::filesystem;
using Engine::Json;

std::string ReadFile(const fs::path& file) {
    auto text = Engine::Files::Read(file);
    if (!text)
        throw std::runtime_error(file.string() + " is missing");
    return *text;
}

// Errors from parsing and from the reader get the file's name in front. ReadFile stays outside the
// try because its message has the name already. The parsed document is gone when this returns, so
// a reader must give back values and no references into it.
template <class Reader>
auto ReadJson(const fs::path& file, Reader read) {
    const std::string text = ReadFile(file);
    try {
        return read(Json::parse(text));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::set<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    // The set sorts the paths, so the load order does not depend on the file system. A folder that
    // does not exist counts as empty.
    std::set<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing))
        if (entry.path().extension() == extension)
            files.insert(entry.path());
    return files;
}

Json WithIds(const Json& list) {
    // get_ref throws if the JSON is not an array, so this checks the shape as well as the ids.
    for (const Json& element : list.get_ref<const Json::array_t&>())
        if (Engine::WireJson::Text(element, "id").empty())
            throw std::runtime_error("an entry has no \"id\"");
    return list;
}

// Gives the seconds from the Unix epoch to midnight UTC of that day: 2026-01-05 is day 20458,
// times 86400 is 1767571200.
std::int64_t ParseDate(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    const bool isComplete = std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) == 3;
    const year_month_day date{year(y), month(m), day(d)};
    // The length turns away short forms like 2026-1-5, which sscanf accepts, and ok() turns away
    // days like 2026-02-30.
    if (!isComplete || text.size() != 10 || !date.ok())
        throw std::runtime_error("\"" + text + "\" is not a date like 2026-01-05");
    return sys_seconds(sys_days(date)).time_since_epoch().count();
}

} // namespace

CalendarEntry CalendarEntry::Read(const Json& json, std::string id, const std::string& defaultCalendarId) {
    // Refusing unknown fields makes a misspelt optional one fail instead of quietly taking its
    // default. An "id" is refused too, as the id comes from the caller.
    static const std::set<std::string> known{"calendarId", "name",          "templateId",  "templateVersion",
                                             "firstStart", "durationHours", "periodHours", "configs"};
    for (const auto& member : json.items())
        if (!known.contains(member.key()))
            throw std::runtime_error("unknown field \"" + member.key() + "\"");

    // Calendar times are in seconds: 48 hours become 172800.
    constexpr std::int64_t Hour = 3600;
    CalendarEntry entry{.calendarId = json.value("calendarId", defaultCalendarId),
                        .id = std::move(id),
                        .name = json.at("name"),
                        .templateId = json.at("templateId"),
                        .templateVersion = json.value("templateVersion", 1),
                        .firstStart = ParseDate(json.at("firstStart")),
                        .duration = json.at("durationHours").get<int>() * Hour,
                        .period = json.value("periodHours", 0) * Hour,
                        .configs = json.at("configs").get<Json::array_t>()};
    // A period of 0 is allowed and skips the comparison. Otherwise one run must end before the
    // next begins or just as it does: 48 hours every 168 pass, 48 every 24 do not.
    if (entry.duration <= 0 || (entry.period != 0 && entry.period < entry.duration) || entry.configs.empty())
        throw std::runtime_error("needs a duration no longer than its period, and at least one config");
    return entry;
}

Content Content::Load(const fs::path& folder, const fs::path& downloadsFolder) {
    Content content{.downloadsFolder = downloadsFolder};
    // Copying through the object type throws if the configuration is some other kind of JSON.
    content.configuration = ReadJson(folder / "configuration.json",
                                     [](const Json& json) { return Json(json.get_ref<const Json::object_t&>()); });
    content.consents = ReadJson(folder / "consents.json", WithIds);
    ReadJson(folder / "messages.json", [&](const Json& json) {
        content.directMessages = WithIds(json.at("directMessages"));
        content.feeds = WithIds(json.at("feeds"));
        for (const Json& feed : content.feeds)
            WithIds(feed.at("messages"));
    });
    for (const fs::path& file : ListFiles(folder / "calendar", ".json"))
        content.calendarEntries.push_back(ReadJson(file, [&](const Json& json) {
            // The file name without its extension becomes the entry's id, so renaming the file
            // changes the id.
            return CalendarEntry::Read(json, file.stem().string(), content.defaultCalendarId);
        }));
    for (const fs::path& file : ListFiles(folder / "pages", ".html"))
        content.pages[file.filename().string()] = ReadFile(file);
    return content;
}

Content Content::LoadInstalled() {
    const fs::path installed = Engine::AssetFiles::GetInstallFolder();
    Content content = Load(installed / "assets/backend", installed / "generated/downloads");
    content.catalog = ReadFile(installed / "generated/catalog.json");
    content.catalogHash = ReadFile(installed / "generated/catalog.hash");
    return content;
}

bool Content::IsMainCatalogName(std::string_view name) {
    constexpr std::string_view Stem = "catalog_default_";
    // The last condition asks for at least one character between the stem and the extension, both
    // of which are 5 long: "catalog_default_7.json" passes and "catalog_default_.json" does not.
    return name.starts_with(Stem) && name.find('/') == std::string_view::npos &&
           (name.ends_with(".json") || name.ends_with(".hash")) && name.size() > Stem.size() + 5;
}

std::optional<std::string> Content::ReadDownload(const std::string& name) const {
    if (IsMainCatalogName(name)) {
        // Every version's name gets the same text. An empty one means that no catalogue was
        // loaded, as after Load alone, and counts as no file; the folder is not tried.
        const std::string& published = name.ends_with(".json") ? catalog : catalogHash;
        return published.empty() ? std::nullopt : std::optional{published};
    }
    return Engine::Files::Read(downloadsFolder / name);
}

} // namespace Standins::Backend
