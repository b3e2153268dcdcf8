#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::DeepLink {

/// A link that opened the game, taken apart.
struct DeepLinkData {
    /// With its scheme and host in lower case.
    std::string Uri;
    /// Names as they were written, values decoded.
    OrderedMap<std::string, std::string> Params;

    /// Nothing unless it is an absolute URI. Of parameters whose names differ only in case, the first counts.
    static std::optional<DeepLinkData> Parse(std::string_view link);

    void AddParam(const std::string& name, std::string value, bool overrideExisting = false);
    std::string ToString() const;
};

} // namespace VornGames::Framework::DeepLink
