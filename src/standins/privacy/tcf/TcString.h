#pragma once

#include "engine/base/Clock.h"

#include <optional>
#include <set>
#include <string>

namespace Standins {

/// The player's choices, as version 2 of the IAB's Transparency and Consent Framework writes them down. There is one
/// vendor, the placeholder ad network, and nothing is claimed as a legitimate interest.
struct TcString {
    /// The highest there is, since this consent manager has none of its own.
    static constexpr int CmpId = 4095;
    static constexpr int CmpVersion = 1;
    static constexpr int PolicyVersion = 5;
    static constexpr int VendorId = 1;
    static constexpr int PurposeCount = 24;
    /// The code for an unknown country.
    static constexpr std::string_view PublisherCountry = "AA";

    /// Kept to a tenth of a second.
    Engine::UtcTime created;
    /// Those consented to, counted from 1.
    std::set<int> purposes;

    /// The time and purposes of any version 2 string.
    static std::optional<TcString> Decode(std::string_view text);
    std::string Encode() const;

    bool HasVendorConsent() const { return !purposes.empty(); }
};

} // namespace Standins
