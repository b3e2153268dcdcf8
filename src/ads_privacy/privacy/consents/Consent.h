#pragma once

#include "engine/Prelude.h"

namespace Halyx {

enum class ConsentAnswer { NotAnswered, Obsolete, Yes, No };
DESCRIBE_ENUM(ConsentAnswer, NotAnswered, Obsolete, Yes, No)

/// A legal text or a switch that the backend keeps, with the player's answer to it.
struct Consent {
    using Values = OrderedMap<std::string, std::string>;

    struct Section {
        std::string Id;
        std::string Text;
        std::string Locale;
        std::string Url;
    };

    std::string Id;
    std::string Version;
    ConsentAnswer Answer = ConsentAnswer::NotAnswered;
    std::vector<Section> Sections;
    /// The consent's own settings.
    Values Properties;
    /// Stored with the player's answer.
    Values AnswerProperties;
    std::vector<std::string> Grants;
    /// Seconds since the epoch.
    std::int64_t Modified = 0;
    bool AnswerEnabled = true;

    /// The first with that id; an empty one if there is none.
    Section GetSection(std::string_view id) const;
    std::string GetSectionUrl(std::string_view id) const { return GetSection(id).Url; }
};

using ConsentList = std::vector<Consent>;

/// Throws `CodecError`.
ConsentList ParseConsents(std::string_view document);
/// The first with that id.
std::optional<Consent> FindConsent(const ConsentList& consents, std::string_view id);
/// As the backend spells it.
std::string_view ToWireText(ConsentAnswer answer);

} // namespace Halyx
