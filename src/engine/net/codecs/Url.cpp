/*
 * Takes URLs apart with curl's own parser and provides the percent and form encodings used inside
 * them. Parse leaves path and query encoded, so a caller passes the query on to DecodeParameters,
 * which splits it before it decodes. The loopback and fetch tests compare against lower-case text,
 * which Parse ensures.
 */
#include "engine/net/codecs/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// A part that the URL lacks leaves the pointer null and comes back empty. Curl allocates the text,
// so curl_free has to release it.
std::string GetPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::string Lowered(std::string text) {
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Pluses become spaces before the escapes are decoded, so that an escaped plus survives: "a+b%2Bc"
// gives "a b+c".
std::string DecodeFormText(std::string_view encoded) {
    std::string text(encoded);
    std::ranges::replace(text, '+', ' ');
    return Url::Decode(text);
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The C string handed to curl would end at a zero byte, and the rest of the text would go
    // unnoticed.
    if (text.find('\0') != std::string_view::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const std::string port = GetPart(parsed.get(), CURLUPART_PORT);
    return Url{.scheme = Lowered(GetPart(parsed.get(), CURLUPART_SCHEME)),
               .host = Lowered(GetPart(parsed.get(), CURLUPART_HOST)),
               .port = port.empty() ? 0 : std::stoi(port),
               .path = GetPart(parsed.get(), CURLUPART_PATH),
               .query = GetPart(parsed.get(), CURLUPART_QUERY)};
}

std::string Url::Encode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast below keeps bytes above 7F from being formatted as negative numbers: C3 becomes
        // "%C3", not "%-3D".
        if (IsUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string Url::EncodeSegment(std::string_view id) {
    if (id.empty() || id == "." || id == "..")
        throw std::invalid_argument(fmt::format("\"{}\" cannot be part of a URL's path", id));
    return Encode(id);
}

std::string Url::Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        // Both digits must lie within the text. In "%4G" only one digit is read, so the '%' is
        // kept and "4G" follows as plain text. Decoded bytes are not looked at again: "%2541"
        // gives "%41".
        if (byte == '%' && at + 2 < text.size()) {
            const char* const digits = text.data() + at + 1;
            unsigned char escaped = 0;
            if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
                byte = escaped;
                at += 2;
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::string Url::EncodeParameters(const Parameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Encode(name), Encode(value));
    return text;
}

Url::Parameters Url::DecodeParameters(std::string_view text) {
    Parameters parameters;
    while (!text.empty()) {
        // Splitting comes before decoding, so an escaped '&' or '=' stays inside its name or
        // value. "a=1&&b" gives a with "1" and b with an empty value; "x=1=2" gives x with "1=2".
        // Repeated names are kept, in order. The min calls keep the offsets within the text when
        // there is no '=' or no further '&'.
        const std::string_view pair = text.substr(0, text.find('&'));
        const std::string_view name = pair.substr(0, pair.find('='));
        if (!pair.empty())
            parameters.emplace_back(DecodeFormText(name),
                                    DecodeFormText(pair.substr(std::min(name.size() + 1, pair.size()))));
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
    }
    return parameters;
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool Url::IsSafeToFetch() const {
    return scheme == "https" || (scheme == "http" && IsLoopback());
}

} // namespace Engine
