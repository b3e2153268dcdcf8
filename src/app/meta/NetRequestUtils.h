#pragma once

#include "app/Prelude.h"
#include "engine/net/WebRequest.h"

/// Everyday requests, ready for `Web::Send`.
namespace App::NetRequestUtils {

inline WebRequest Get(std::string url) {
    return {.url = std::move(url)};
}

inline WebRequest Post(std::string url, std::string body) {
    return {.method = "POST", .url = std::move(url), .body = std::move(body)};
}

inline WebRequest Put(std::string url, std::string body) {
    return {.method = "PUT", .url = std::move(url), .body = std::move(body)};
}

template <class T>
WebRequest PostJson(std::string url, const T& value) {
    WebRequest request = Post(std::move(url), Serialize(value));
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

/// Nothing for JSON of another shape. Throws `DataError` for what is not JSON at all.
template <class T = Json>
std::optional<T> DeserializeJsonResponse(const WebResponse& response) {
    const Json json = ParseJson(response.body);
    try {
        return FromJson<T>(json);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace App::NetRequestUtils
