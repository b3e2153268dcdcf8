#pragma once

#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <optional>

namespace Engine {

/// One request on its way through libcurl. Destroying it aborts it.
class Transfer {
public:
    /// Does not begin yet. A request that may not be sent has failed at once.
    Transfer(WebRequest request, CURLM* pool);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Close(); }

    bool IsLoopback() const { return _isLoopback; }
    bool IsDone() const { return _isDone; }

    /// Moves whatever bytes can be moved without waiting.
    void Advance();
    /// Blocks until it is done, or its server has said that it waits for the clock.
    void Settle();
    void CheckTimeouts();

    /// Of a transfer that is done. Throws `WebError`.
    WebResponse TakeResponse();

private:
    void Begin();
    void SetHeaders();
    void ReceiveHeader(std::string_view line);
    void ReceiveBody(std::string_view bytes);
    void OpenFile();
    bool IsPausedByServer() const;
    void Finish(CURLcode result);
    void Fail(std::string reason);
    void Close();

    template <void (Transfer::*Receive)(std::string_view)>
    static std::size_t Forward(char* bytes, std::size_t, std::size_t count, void* self);

    WebRequest _request;
    CURLM* _pool;
    WebResponse _response;
    std::optional<std::string> _failure;
    bool _isLoopback = false;
    bool _isDone = false;
    bool _hasWornOutPatience = false;
    double _startTime;
    double _lastByteTime;
    std::size_t _bytesReceived = 0;
    std::size_t _bodySize = 0;
    std::ofstream _file;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, curl_easy_cleanup};
};

} // namespace Engine
