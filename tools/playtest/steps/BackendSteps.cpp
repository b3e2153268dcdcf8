/*
 * Lets a script cut off the local backend, make it misbehave or change the content it serves, and
 * wait for what gets logged as a warning or an error. The steps that change the backend fetch it
 * through one helper, which fails the step when there is no local one. Publishing reads a JSON
 * file and applies its parts inside one edit, in the order configuration, consents, calendar
 * entries, catalogue.
 */
#include "content/catalog/ContentCatalog.h"
#include "engine/net/Reachability.h"
#include "engine/platform/storage/Files.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"
#include "standins/backend/LocalBackend.h"
#include "standins/backend/hostile/HostileModes.h"

namespace Playtest {
namespace {

using namespace Engine;
using Standins::Backend::LocalBackend;

LocalBackend& GetLocalBackend(Driver& driver) {
    LocalBackend* const backend = driver.GetGame().GetBackend().GetLocalBackend();
    if (!backend)
        throw Failure("only the local backend can be changed, not one named by --server-url");
    return *backend;
}

void SwitchBackend(Driver& driver, const Step& step) {
    // The word is checked and the backend fetched before anything changes, so a step that fails in
    // either leaves the backend and the reachability as they were, still in agreement.
    const bool isUp = step.GetSwitch(0, "up", "down");
    GetLocalBackend(driver).SetUp(isUp);
    System<Reachability>().isCutOff = !isUp;
}

/// Replaces the shipped entry of that id, so that a journey knows which event runs.
void PublishCalendarEntry(Standins::Backend::Content& content, const std::string& id, const Json& json) {
    using Standins::Backend::CalendarEntry;
    CalendarEntry entry;
    try {
        entry = CalendarEntry::Read(json, id, content.defaultCalendarId);
    } catch (const std::exception& error) {
        // Whatever the reading throws becomes a `Failure`. The old entry is still listed then,
        // since it is erased only after the new one has been read.
        throw Failure(fmt::format("the calendar entry \"{}\" cannot be read: {}", id, error.what()));
    }
    std::erase_if(content.calendarEntries, [&](const CalendarEntry& each) { return each.id == id; });
    content.calendarEntries.push_back(std::move(entry));
}

/// A catalogue as an object is merged into the one published, which gets its new hash; as a text, it is published as
/// it stands, to be damaged on purpose. "catalogHash" replaces the hash either way.
void PublishCatalog(Standins::Backend::Content& content, const Json& changes) {
    const Json catalog = changes.value("catalog", Json{});
    if (catalog.is_object()) {
        Json merged = Json::parse(content.catalog, nullptr, false);
        if (!merged.is_object())
            throw Failure("the published catalogue is no JSON object to merge into");
        // A merge patch goes through objects key by key, replaces arrays whole and removes a key
        // whose new value is null: {"a": {"b": null}} drops b from a and keeps the rest of a.
        merged.merge_patch(catalog);
        content.catalog = merged.dump(1);
    } else if (catalog.is_string()) {
        content.catalog = catalog.get<std::string>();
    }
    // The hash is taken from the final text, so it has to come after `dump`, which lays the JSON
    // out anew. Without a "catalog" the old hash stays, unless "catalogHash" replaces it next.
    if (!catalog.is_null())
        content.catalogHash = Content::ContentCatalog::HashOf(content.catalog);
    content.catalogHash = changes.value("catalogHash", content.catalogHash);
}

void Publish(Driver& driver, const Step& step) {
    // The place is "file:line", so cutting at the last colon leaves the script's path, and the
    // file is looked for beside that script: "tests/a.txt:12" with "b.json" gives "tests/b.json".
    const std::filesystem::path script = step.place.substr(0, step.place.rfind(':'));
    const std::filesystem::path file = script.parent_path() / step.GetText(0);
    // The file may hold comments. One that cannot be read counts as empty text, which is no JSON,
    // so it fails below just as a malformed one does.
    const Json changes = Json::parse(Files::Read(file).value_or(""), nullptr, false, true);
    if (!changes.is_object())
        throw Failure(fmt::format("cannot read {} as a JSON object", file.string()));

    GetLocalBackend(driver).EditContent([&](Standins::Backend::Content& content) {
        content.configuration.merge_patch(changes.value("configuration", Json::object()));
        for (const Json& consent : WireJson::Elements(changes, "consents"))
            content.consents.push_back(consent);
        // This copy needs a name: `items()` only refers to the object, and a temporary would be
        // gone before the loop runs.
        const Json calendar = changes.value("calendar", Json::object());
        for (const auto& [id, json] : calendar.items())
            PublishCalendarEntry(content, id, json);
        PublishCatalog(content, changes);
    });
}

void TurnHostile(Driver& driver, const Step& step) {
    const Standins::Backend::HostileMode* mode = Standins::Backend::FindHostileMode(step.GetText(0));
    if (!mode) {
        std::vector<std::string> names;
        for (const auto& each : Standins::Backend::GetHostileModes())
            names.push_back(each.name);
        throw Failure(
            fmt::format("there is no hostile mode {}; there are {}", step.GetText(0), fmt::join(names, ", ")));
    }
    mode->apply(GetLocalBackend(driver));
}

void ExpectLog(Driver& driver, const Step& step) {
    const std::string& text = step.GetText(0);
    // The callback returns nothing once the text has been heard, and until then the reason why the
    // step is still waiting.
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        if (driver.GetErrors().HasHeard(text))
            return std::nullopt;
        return fmt::format("no warning or error has said \"{}\"", text);
    });
}

} // namespace

void AddBackendSteps(StepRegistry& steps) {
    steps.AddSetup("hostile NAME",
                   "the local backend goes wrong in that way for the whole run (errors-500, garbage, silent...)",
                   TurnHostile);
    steps.Add("expect-log \"text\"", "wait for a warning or an error that contains this text", ExpectLog);
    steps.AddSetup("backend up|down", "down: connections are refused and nothing is reachable", SwitchBackend);
    steps.AddSetup("publish FILE",
                   "merge a JSON file's \"configuration\" into the backend's, add its \"consents\", put in its "
                   "\"calendar\" entries (id to entry), each in place of the shipped one of its id, and merge its "
                   "\"catalog\" into the main content catalogue (a text stands in for it whole; \"catalogHash\" "
                   "replaces the hash)",
                   Publish);
}

} // namespace Playtest
