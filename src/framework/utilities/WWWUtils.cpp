/*
 * Builds web requests without sending them. The plain functions set the method, address and body,
 * and the JSON ones turn their body into text, go through the plain one of the same method and let
 * `AsJson` mark the content type.
 */
#include "framework/utilities/WWWUtils.h"

namespace VornGames::Framework::Common::WWWUtils {
namespace {

// Appends to the headers, so it is meant for a request that has no content type yet.
WebRequest AsJson(WebRequest request) {
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

} // namespace

WebRequest Get(std::string url) {
    // Names no method, so the default of `WebRequest` applies.
    return {.url = std::move(url)};
}

WebRequest Post(std::string url, std::string body) {
    return {.method = "POST", .url = std::move(url), .body = std::move(body)};
}

WebRequest Put(std::string url, std::string body) {
    return {.method = "PUT", .url = std::move(url), .body = std::move(body)};
}

WebRequest Delete(std::string url, std::string body) {
    return {.method = "DELETE", .url = std::move(url), .body = std::move(body)};
}

WebRequest PostJson(std::string url, const Json& body) {
    return AsJson(Post(std::move(url), ToJsonText(body)));
}

WebRequest PutJson(std::string url, const Json& body) {
    return AsJson(Put(std::move(url), ToJsonText(body)));
}

WebRequest DeleteJson(std::string url, const Json& body) {
    return AsJson(Delete(std::move(url), ToJsonText(body)));
}

} // namespace VornGames::Framework::Common::WWWUtils
