#pragma once

#include <string>

namespace Halyx {

/// Which backend a session talks to, and as which app.
struct IdentitySessionParameters {
    /// Without a trailing slash.
    std::string ServerUrl;
    std::string ClientId;
    std::string ClientVersion;
    /// Only ever a signing key; it is never sent.
    std::string ClientSecret;
    /// Empty for the device's.
    std::string Locale;
    std::string DistributionChannel;
    std::string Definition;
    std::string BuildId;
};

} // namespace Halyx
