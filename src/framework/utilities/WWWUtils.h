#pragma once

#include "engine/Prelude.h"
#include "engine/net/WebRequest.h"

/// Plain requests for `Web::Send`, and their answers.
namespace VornGames::Framework::Common::WWWUtils {

WebRequest Get(std::string url);
WebRequest Post(std::string url, std::string body);
WebRequest Put(std::string url, std::string body);
WebRequest Delete(std::string url, std::string body);
WebRequest PostJson(std::string url, const Json& body);
WebRequest PutJson(std::string url, const Json& body);
WebRequest DeleteJson(std::string url, const Json& body);

/// Nothing if the JSON is not a `T`. Throws `DataError` if it is not JSON at all.
template <class T = Json>
std::optional<T> DeserializeJsonResponse(const WebResponse& response) {
    const Json json = ParseJson(response.body);
    try {
        return FromJson<T>(json);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace VornGames::Framework::Common::WWWUtils
