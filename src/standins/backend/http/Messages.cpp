/*
 * Gives handlers simple access to a request and builds the JSON answers they return. The lookups
 * decode the raw query or body anew on each call, and report a missing value as an empty string,
 * just like one that was sent empty.
 */
#include "standins/backend/http/Messages.h"

#include "engine/net/codecs/Url.h"

namespace Standins::Backend {

std::string Request::GetHeader(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? "" : found->second;
}

std::string Request::GetQueryValue(std::string_view name) const {
    // The first of several parameters with the same name wins.
    for (const auto& [key, value] : Engine::Url::DecodeParameters(query))
        if (key == name)
            return value;
    return "";
}

std::map<std::string, std::string> Request::GetForm() const {
    const auto fields = Engine::Url::DecodeParameters(body);
    return {fields.begin(), fields.end()};
}

Json Request::GetJson() const {
    return WireJson::ParseObject(body);
}

Response Response::Of(const Json& body, int status) {
    return {status, WireJson::Write(body)};
}

Response Response::Error(int status, std::string_view message) {
    // `Error(404, "No such player")` has the body {"message": "No such player"}.
    return Of({{"message", message}}, status);
}

std::string RequireText(const Json& object, const std::string& key) {
    std::string text = WireJson::Text(object, key);
    if (text.empty())
        throw Refusal(400, "\"" + key + "\" is missing");
    return text;
}

} // namespace Standins::Backend
