#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// Something to ask of a server. Times are seconds of the `Clock`'s real time, and 0 is no limit.
struct WebRequest {
    std::string method = "GET";
    /// HTTPS, or plain HTTP to this machine.
    std::string url;
    WebHeaders headers;
    std::string body;
    double timeout = 30;
    /// How long the server may send nothing.
    double stallTimeout = 0;
    /// Of the body, or of the whole `downloadTo` file.
    std::size_t maxSize = 8 << 20;
    /// Where the body of a successful answer goes in place of memory. A partial answer (206) continues the file and has
    /// to begin where that ends; any other replaces it. What has arrived stays when the transfer fails.
    std::filesystem::path downloadTo;
};

/// A server's complete answer, whatever its status.
struct WebResponse {
    int status = 0;
    WebHeaders headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    /// Empty when there is no such header. Case does not matter.
    std::string GetHeader(std::string_view name) const;
};

/// No complete answer came. The message never repeats the URL, which may hold a token.
class WebError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
