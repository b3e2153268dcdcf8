#pragma once

#include "engine/net/codecs/WireJson.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Standins::Backend {

using Engine::Json;
namespace WireJson = Engine::WireJson;

/// What a client asked.
struct Request {
    std::string method;
    std::string path; ///< still percent-encoded
    std::string query;
    std::map<std::string, std::string> headers; ///< by lower-case name
    std::string body;                           ///< already unpacked, if it came gzipped

    /// Each is empty when the request has no such value.
    std::string GetHeader(const std::string& lowerCaseName) const;
    std::string GetQueryValue(std::string_view name) const;
    std::map<std::string, std::string> GetForm() const;
    /// Throws `CodecError` unless the body is a JSON object.
    Json GetJson() const;
};

/// What it is told.
struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;

    static Response Of(const Json& body, int status = 200);
    static Response Error(int status, std::string_view message);
};

/// Ends the handling of a request with that status.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& message) : std::runtime_error(message), status(status) {}

    int status;
};

/// The member `key` of a request's body. Refuses the request when it is missing or empty.
std::string RequireText(const Json& object, const std::string& key);

} // namespace Standins::Backend
