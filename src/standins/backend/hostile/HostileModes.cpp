/*
 * Holds a table of named ways in which the local backend can misbehave, to try how the game copes
 * with bad answers. Most modes force a fault, which either replaces the answer or edits the one
 * that the routes gave; one changes the backend's content instead. A mode is looked up by name and
 * then applied to a running backend.
 */
#include "standins/backend/hostile/HostileModes.h"

#include "standins/backend/LocalBackend.h"

namespace Standins::Backend {
namespace {

using Engine::Json;

// With a status or body in the fault, LocalBackend::Serve skips the routes, so such a request
// neither reads nor changes the stored data. With only a delay or a cut, the routes still do their
// work.
void Answer(LocalBackend& backend, Fault fault) {
    backend.Force(std::move(fault));
}

/// Changes every answer that is a JSON object; the others pass as they are.
void EditAnswers(LocalBackend& backend, std::string path, void (*edit)(Json&)) {
    backend.Force({.path = std::move(path), .edit = [edit](Response& response) {
                       // Told not to throw: a body that is no JSON gives a discarded value, which
                       // is not an object and so passes unchanged.
                       Json json = Json::parse(response.body, nullptr, false);
                       if (!json.is_object())
                           return;
                       edit(json);
                       response.body = json.dump();
                   }});
}

// Touches only answers that have a signature already. Edits run after the routes, so nothing signs
// the answer again.
void SpoilSignatures(Json& json) {
    if (json.contains("signature"))
        json["signature"] = "bm90IGEgc2lnbmF0dXJl";
}

void FloodCalendar(Json& json) {
    if (!json.contains("events") || !json["events"].is_array() || json["events"].empty())
        return;
    // A copy, not a reference: the array grows below and may move its elements.
    const Json model = json["events"][0];
    for (int index = 0; index < 10'000; ++index) {
        Json flood = model;
        // The ids run from flood_0 to flood_9999, each different from the others; all members but
        // the id and templateId are those of the first event.
        flood["id"] = fmt::format("flood_{}", index);
        flood["templateId"] = "flood";
        json["events"].push_back(std::move(flood));
    }
}

/// Each live event's lists grown far past what the game plays, and its amounts made absurd.
void SwellEvents(Json& json) {
    if (!json.contains("events") || !json["events"].is_array())
        return;
    // Replaces a list with `count` copies of its first element, so each entry keeps a shape that
    // the game knows. Missing members, other types and empty lists are left alone; an empty one
    // has no element to copy.
    const auto grow = [](Json& config, const char* key, std::size_t count) {
        if (config.is_object() && config.contains(key) && config[key].is_array() && !config[key].empty())
            config[key] = Json(Json::array_t(count, config[key][0]));
    };
    for (Json& event : json["events"]) {
        Json& config = event["config"];
        grow(config, "offers", 1'000);
        grow(config, "challengePath", 1'000);
        grow(config, "wallCount", 20'000);
        if (config.is_object() && config.contains("rewards") && config["rewards"].is_array())
            for (Json& reward : config["rewards"])
                reward["amount"] = 2'000'000'000;
        // Lists that an event does not have are not added, so each kind of event swells only in
        // its own.
        grow(config, "seasonPassData", 300);
    }
}

/// Every event's config padded to the most that the game takes of one, and the calendar filled with copies of them,
/// each of an id of its own, up to the most events that the game reads of an answer and the most bytes it takes.
void FillToTheLimits(Json& json) {
    constexpr std::size_t ConfigBytes = 24'000;
    constexpr std::size_t MostEvents = 64;
    constexpr std::size_t AnswerBytes = 1'000'000;
    if (!json.contains("events") || !json["events"].is_array())
        return;
    Json::array_t models;
    for (const Json& event : json["events"]) {
        // An event without a config object has nothing to pad and is left out of the new calendar.
        if (!event.is_object() || !event.contains("config") || !event["config"].is_object())
            continue;
        Json padded = event;
        const std::size_t size = padded["config"].dump().size();
        // The new member costs 11 bytes besides its text: a comma, "notes", a colon and two
        // quotes. A config of 4,000 bytes thus gets 19,988 letters and ends at 23,999, one below
        // the limit. The 16 keeps the subtraction from going below zero, as the length is
        // unsigned.
        if (size + 16 < ConfigBytes)
            padded["config"]["notes"] = std::string(ConfigBytes - size - 12, 'x');
        models.push_back(std::move(padded));
    }
    Json::array_t events;
    std::size_t bytes = 0;
    // Each round adds one copy of every model. Without the check for models, an empty list would
    // loop for ever, since no event would ever be added.
    for (int copy = 0; !models.empty() && events.size() < MostEvents; ++copy) {
        for (const Json& model : models) {
            Json event = model;
            // The first copies get a number too: "park" becomes "park_0", then "park_1" in the
            // next round.
            event["id"] = fmt::format("{}_{}", model.value("id", "event"), copy);
            // The extra byte is the comma between events. With every config padded to nearly
            // 24,000 bytes, at most 41 events fit, so the limit on bytes is met before the one on
            // events.
            bytes += event.dump().size() + 1;
            if (bytes > AnswerBytes || events.size() == MostEvents)
                break;
            events.push_back(std::move(event));
        }
        // The break above leaves only the inner loop. A full list ends the outer one by its
        // condition, but too many bytes must be checked again here.
        if (bytes > AnswerBytes)
            break;
    }
    json["events"] = std::move(events);
}

/// Every file is offered from somewhere that the game must never go: another scheme, another host in plain text.
void SendAssetsAbroad(Json& json) {
    if (!json.contains("assets") || !json["assets"].is_array())
        return;
    const char* const places[] = {"file:///etc/passwd", "ftp://127.0.0.1/asset.zip", "http://10.0.0.1/asset.zip",
                                  "gopher://10.0.0.1/asset"};
    std::size_t next = 0;
    // Takes the places in turn, so the fifth asset gets the first place again. With four assets or
    // more, each place is tried.
    for (Json& asset : json["assets"])
        asset["url"] = places[next++ % std::size(places)];
}

// Edits the response that the route has already made, whatever its status was. The body goes, so
// the file can't be had without following the redirect.
void RedirectDownloads(Response& response) {
    response.status = 302;
    response.body.clear();
    response.headers["Location"] = "http://10.0.0.1/asset.zip";
}

/// Values of the right type that would break the game if it took them.
void PublishAbsurdConfiguration(Content& content) {
    // Replaces the whole entry, not single members. These values go into the content that the
    // handlers read, so ClearFaults does not take them back.
    content.configuration["RewardPathConfigData"] = {{"rewardPathId", "no_such_path"}};
    content.configuration["GameConfigData"] = {
        {"gameSettings", {{"startHp", -460}, {"startAtk", 15}, {"startBonusAtk", 8}, {"startServe", 6}}}};
    content.configuration["TourConfigData"] = {{"tourSettings",
                                                {{"tours",
                                                  {{{"id", "sunny_park"},
                                                    {"aiHpMultiplier", {-5, -4}},
                                                    {"aiAtkMultiplier", {1, 1}},
                                                    {"aiBonusAtkMultiplier", {1, 1}},
                                                    {"aiServeMultiplier", {1, 1}}}}}}}};
    content.configuration["ApplicationConfigData"] = {{"chatInviteLink", "file:///etc/passwd"},
                                                      {"applicationPauseDuration", -1}};
}

// Each entry has a name to choose it by, a line that describes it and the function that applies
// it. Applying one adds to what is already forced: faults of an earlier mode stay first in line
// until they are spent or cleared.
const std::vector<HostileMode> modes{
    {"errors-500", "every request fails with 500",
     [](LocalBackend& backend) { Answer(backend, {.status = 500, .body = R"({"error": "Internal error"})"}); }},
    {"errors-401", "every request is refused with 401",
     [](LocalBackend& backend) { Answer(backend, {.status = 401, .body = R"({"error": "Unauthorized"})"}); }},
    {"garbage", "every answer is bytes that are no JSON",
     [](LocalBackend& backend) { Answer(backend, {.body = "<html>\xff\xfe\x00\x01"}); }},
    {"truncated", "every answer is cut off after a few bytes",
     [](LocalBackend& backend) { Answer(backend, {.cutAfter = 7}); }},
    {"wrong-types", "every answer has the members the game reads, each of the wrong type",
     [](LocalBackend& backend) {
         // One body serves all endpoints: it joins members from several kinds of answer, so
         // whichever the game asks for, it finds a known name with an unexpected type.
         Answer(backend, {.body = R"({"accessToken": 1, "refreshToken": [], "player": 7, "configuration": [],
                                     "signature": {}, "calendarId": "live", "events": 3, "value": {}, "assets": [7],
                                     "directMessages": 1, "feeds": 1, "result": [1], "consents": "x"})"});
     }},
    {"huge-body", "every answer is 9 MiB of nothing",
     [](LocalBackend& backend) { Answer(backend, {.body = std::string(9 << 20, ' ')}); }},
    {"deep-json", "every answer is JSON nested 200,000 deep",
     [](LocalBackend& backend) { Answer(backend, {.body = std::string(200'000, '[') + std::string(200'000, ']')}); }},
    {"bad-signatures", "every signed answer carries a signature that does not match",
     [](LocalBackend& backend) { EditAnswers(backend, "", SpoilSignatures); }},
    {"absurd-config", "the configuration names a road that does not exist, negative health and multipliers",
     [](LocalBackend& backend) { backend.EditContent(PublishAbsurdConfiguration); }},
    {"huge-events", "every live event's lists are thousands long and the meter gives two billion",
     [](LocalBackend& backend) { EditAnswers(backend, "/events", SwellEvents); }},
    {"largest-events",
     "every live event is as large as the game takes, and the calendar holds as many as its answer may",
     [](LocalBackend& backend) { EditAnswers(backend, "/events", FillToTheLimits); }},
    {"huge-calendar", "the calendar has 10,000 events more",
     [](LocalBackend& backend) { EditAnswers(backend, "/events", FloodCalendar); }},
    {"asset-paths", "the list of assets names files above the game's folder and absolute paths",
     [](LocalBackend& backend) {
         // Only requests whose path contains this part get the forged list; the others are
         // answered as usual, so the game can get as far as asking for its assets.
         Answer(backend, {.path = "/apdrive",
                          .body = R"({"assets": [{"name": "../../escape.zip", "hash": "00", "url": "", "size": 9,
                                                  "modified": 0},
                                                 {"name": "/tmp/absolute.zip", "hash": "00", "url": "", "size": 9,
                                                  "modified": 0}]})"});
     }},
    {"foreign-urls", "assets are offered by other schemes, and by other hosts in plain text",
     [](LocalBackend& backend) { EditAnswers(backend, "/apdrive", SendAssetsAbroad); }},
    {"redirects", "every download is sent on to another host",
     [](LocalBackend& backend) { backend.Force({.path = "/files/", .edit = RedirectDownloads}); }},
    {"silent", "every connection is accepted and never answered",
     [](LocalBackend& backend) { Answer(backend, {.delay = Fault::Forever}); }},
};

} // namespace

const std::vector<HostileMode>& GetHostileModes() {
    // The table lives as long as the program and is constant, so references and pointers to its
    // entries stay valid.
    return modes;
}

const HostileMode* FindHostileMode(std::string_view name) {
    // Compares whole names, with case; an unknown name gives null, which the caller has to check.
    const auto mode = std::ranges::find(modes, name, &HostileMode::name);
    return mode == modes.end() ? nullptr : &*mode;
}

} // namespace Standins::Backend
