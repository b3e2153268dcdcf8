/*
 * Turns the backend's consent document into records and finds them by id. Parsing is strict about
 * the frame: a missing list, or an element without a text id or a definition, throws, so one such
 * element fails the whole document. Unknown answers and missing properties are tolerated.
 */
#include "ads_privacy/privacy/consents/Consent.h"

#include "engine/net/codecs/WireJson.h"

namespace Halyx {
namespace {

// Compares with `ToWireText`, so reading and writing share one table. An unrecognised text counts
// as not answered.
ConsentAnswer ReadAnswer(std::string_view text) {
    for (const ConsentAnswer answer : EnumValues<ConsentAnswer>()) {
        if (ToWireText(answer) == text)
            return answer;
    }
    return ConsentAnswer::NotAnswered;
}

Consent::Values ReadProperties(const Json& holder) {
    Consent::Values values;
    if (const Json& properties = WireJson::Member(holder, "properties"); properties.is_object()) {
        for (const auto& member : properties.items())
            values.Set(member.key(), WireJson::Text(properties, member.key()));
    }
    return values;
}

Consent ReadConsent(const Json& element) {
    const Json& definition = WireJson::Member(element, "consent");
    if (!WireJson::Member(element, "consentId").is_string() || !definition.is_object())
        throw CodecError{"Malformed payload"};

    // `Properties` come from the definition, `AnswerProperties` from the element around it.
    // `Modified` is cut from milliseconds to whole seconds: 5999 becomes 5.
    Consent consent{.Id = WireJson::Text(element, "consentId"),
                    .Version = WireJson::Text(element, "version"),
                    .Answer = ReadAnswer(WireJson::Text(element, "answer")),
                    .Properties = ReadProperties(definition),
                    .AnswerProperties = ReadProperties(element),
                    .Modified = WireJson::Integer(element, "modified") / 1000};
    // Enabled when the property is absent; when present, only the exact text "true" enables it.
    consent.AnswerEnabled = consent.Properties.GetOr("answer-enabled", "true") == "true";
    for (const Json& section : WireJson::Elements(definition, "sections")) {
        consent.Sections.push_back({WireJson::Text(section, "id"), WireJson::Text(section, "text"),
                                    WireJson::Text(section, "locale"), WireJson::Text(section, "url")});
    }
    for (const Json& grant : WireJson::Elements(definition, "grants")) {
        // Entries that are not text are skipped without failing the consent.
        if (grant.is_string())
            consent.Grants.push_back(grant);
    }
    return consent;
}

} // namespace

// An unknown id gives an empty section, not an error.
Consent::Section Consent::GetSection(std::string_view id) const {
    const auto section = std::ranges::find(Sections, id, &Section::Id);
    return section == Sections.end() ? Section{} : *section;
}

ConsentList ParseConsents(std::string_view document) {
    const Json json = WireJson::ParseObject(document);
    if (!WireJson::Member(json, "consents").is_array())
        throw CodecError{"Malformed payload"};
    ConsentList consents;
    std::ranges::transform(WireJson::Elements(json, "consents"), std::back_inserter(consents), ReadConsent);
    return consents;
}

std::optional<Consent> FindConsent(const ConsentList& consents, std::string_view id) {
    // With duplicate ids the first wins. The result is a copy, so changing it leaves the list as
    // it was.
    const auto consent = std::ranges::find(consents, id, &Consent::Id);
    return consent == consents.end() ? std::nullopt : std::optional{*consent};
}

std::string_view ToWireText(ConsentAnswer answer) {
    switch (answer) {
    case ConsentAnswer::NotAnswered: return "NOT_ANSWERED";
    case ConsentAnswer::Obsolete: return "OBSOLETE";
    case ConsentAnswer::Yes: return "YES";
    case ConsentAnswer::No: return "NO";
    }
    // Reached only by a value that none of the cases names.
    return "UNKNOWN";
}

} // namespace Halyx
