/*
 * Lists the consents from the content together with the player's stored answers, and stores new
 * answers. The definitions stay in call.content and the answers in the consents table, and they
 * are joined by id whenever a list is built. Posting an answer also returns the whole list,
 * because an answer to the age check can change other consents.
 */
#include "standins/backend/services/Services.h"

#include <charconv>

namespace Standins::Backend {
namespace {

void StoreAnswer(Call& call, const Json& consent, std::string_view answer, const Json& properties) {
    call.database.Run("REPLACE INTO consents VALUES (?, ?, ?, ?, ?, ?)",
                      {call.player, WireJson::Text(consent, "id"), WireJson::Text(consent, "version"), answer,
                       WireJson::Write(properties), call.now});
}

Json DescribeDefinition(const Call& call, const Json& consent) {
    Json sections = WireJson::Elements(consent, "sections");
    for (Json& section : sections) {
        // emplace leaves a locale that the section already has, so "en" is just the default.
        section.emplace("locale", "en");
        // A url such as "/privacyweb/a.html" gets the server's address in front; a full address
        // stays as it is.
        if (const std::string url = WireJson::Text(section, "url"); url.starts_with('/'))
            section["url"] = std::string(call.serverUrl) + url;
    }
    return {{"sections", sections},
            {"properties", consent.value("properties", Json::object())},
            {"grants", WireJson::Elements(consent, "grants")}};
}

Json DescribeConsent(Call& call, const Json& consent) {
    Json described{{"consentId", consent["id"]},
                   {"version", WireJson::Text(consent, "version")},
                   {"answer", consent.value("answer", "NOT_ANSWERED")},
                   {"consent", DescribeDefinition(call, consent)}};
    if (const auto given = call.database.Find("SELECT * FROM consents WHERE player = ? AND id = ?",
                                              {call.player, WireJson::Text(consent, "id")})) {
        // An answer counts for the version it was given to. If "1" was answered and the content
        // now has "2", the player sees OBSOLETE until they answer again.
        described["answer"] = given->at("version") == described["version"] ? given->at("answer") : Json("OBSOLETE");
        described["modified"] = given->at("modified");
        described["properties"] = WireJson::Parse(WireJson::Text(*given, "properties"));
    }
    return described;
}

Response ListConsents(Call& call) {
    Json consents = Json::array();
    for (const Json& consent : call.content.consents)
        consents.push_back(DescribeConsent(call, consent));
    return Response::Of({{"consents", consents}});
}

/// The player's age answers every consent that has a "minimumAge".
void ApplyAge(Call& call, const std::string& digits) {
    unsigned age = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), age);
    // Empty text, a minus sign or an overflow sets the error; "16x" stops at the x instead of the
    // terminator. With age 16, a minimumAge of 13 stores YES and one of 18 stores NO.
    if (error != std::errc() || *end != '\0')
        throw Refusal(400, "The age is not a number");
    for (const Json& consent : call.content.consents)
        if (consent.contains("minimumAge"))
            StoreAnswer(call, consent, age >= WireJson::Integer(consent, "minimumAge") ? "YES" : "NO", Json::object());
}

// The result refers into call.content.consents, not to a copy, so it must not outlive the content.
const Json& RequireConsent(const Call& call, const std::string& id, const std::string& version) {
    for (const Json& consent : call.content.consents)
        if (consent["id"] == id && WireJson::Text(consent, "version") == version)
            return consent;
    throw Refusal(400, "No such consent in that version");
}

Response Answer(Call& call) {
    const Json body = call.request.GetJson();
    const Json& consent = RequireConsent(call, RequireText(body, "id"), WireJson::Text(body, "version"));
    const std::string answer = RequireText(body, "answer");
    if (answer != "YES" && answer != "NO" && answer != "NOT_ANSWERED" && answer != "OBSOLETE")
        throw Refusal(400, "Unknown answer");

    // Going through a map of strings makes a property that is not a string throw, and gives an
    // empty object when there are none.
    const Json properties = body.value("properties", std::map<std::string, std::string>());
    StoreAnswer(call, consent, answer, properties);
    // This runs after the answer is stored, so an age check that has a "minimumAge" itself ends up
    // with the result computed from the age.
    if (consent["id"] == "agecheck")
        ApplyAge(call, WireJson::Text(properties, "age"));
    return ListConsents(call);
}

} // namespace

void AddConsentRoutes(Router& router) {
    router.Add("GET /consent/1/apps/{app}/player/consents", ListConsents);
    router.Add("POST /consent/2/apps/{app}/players/{player}/consents", Answer);
}

} // namespace Standins::Backend
