#pragma once

#include "backend/library/net/HttpHeaders.h"
#include "engine/net/codecs/Url.h"
#include "engine/net/codecs/WireJson.h"

#include <optional>

namespace Halyx {
namespace Net {

inline constexpr const char* AccessTokenHeader = "Qelmo-Access-Token";
inline constexpr const char* AppEnvHeader = "Qelmo-App-Env";

enum class HttpMethod { Create, Get, Post, Put, Delete };

/// The body of a request.
struct HttpContent {
    std::string Bytes;
    std::string ContentType;

    static HttpContent FromJson(const Engine::Json& json) {
        return {Engine::WireJson::Write(json), "application/json"};
    }
    static HttpContent FromForm(const Engine::Url::Parameters& fields) {
        return {Engine::Url::EncodeParameters(fields), "application/x-www-form-urlencoded"};
    }
};

struct HttpRequest {
    int RequestId = 0;
    std::string Uri;
    HttpHeaders Headers;
    std::optional<HttpContent> Body;
};

struct HttpResponse {
    int StatusCode = 0;
    HttpHeaders Headers;
    std::string Body;
};

/// No answer came.
class NetworkErrorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The request was not sent, to spare a server that has been failing.
class HttpRateLimiterException : public std::runtime_error {
public:
    HttpRateLimiterException() : std::runtime_error("Request rate-limited, try again later!") {}
};

} // namespace Net

using namespace Net;

} // namespace Halyx
