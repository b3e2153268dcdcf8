#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// An absolute URL taken apart, and the encodings used inside one.
struct Url {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string scheme; ///< in lower case
    std::string host;   ///< in lower case; an IPv6 address keeps its brackets
    int port = 0;       ///< zero when the URL names none
    std::string path;   ///< still encoded
    std::string query;  ///< still encoded, without the '?'

    /// Reads "scheme://host..." of any scheme, exactly as the HTTP client will. Nothing when it is malformed.
    static std::optional<Url> Parse(std::string_view text);

    /// Percent-encodes every byte but letters, digits and "-._~".
    static std::string Encode(std::string_view text);
    /// As `Encode`, for an id that becomes one step of a path. Throws for "", "." and "..", which no encoding can save.
    static std::string EncodeSegment(std::string_view id);
    /// A '%' that starts no escape stands for itself.
    static std::string Decode(std::string_view text);
    /// "a=1&b=2", for a query or a form.
    static std::string EncodeParameters(const Parameters& parameters);
    static Parameters DecodeParameters(std::string_view text);

    bool IsLoopback() const;
    /// HTTPS, or plain HTTP that does not leave this machine.
    bool IsSafeToFetch() const;
};

} // namespace Engine
