/*
 * Drives one libcurl handle in a pool that it shares with other transfers. The first `Advance`
 * creates the handle; from then on libcurl calls back through `Forward` into the header and body
 * receivers, which fill the response or the download file. However it ends, a transfer passes
 * through `Close`, which sets `_isDone`, and a recorded `_failure` decides whether `TakeResponse`
 * throws or hands over the answer.
 */
#include "engine/net/Transfer.h"

#include "engine/base/Clock.h"
#include "engine/net/LoopbackPause.h"
#include "engine/net/codecs/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

/// How long `Settle` waits for a server in another process, which cannot announce a pause.
constexpr std::chrono::seconds Patience{10};

// A line break would end the header early and turn the rest into another one; a zero byte would
// cut short the C string that libcurl gets.
bool BreaksLine(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// For text of blanks alone `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, so the
// result is empty. `ReceiveHeader` recognises the line that ends the headers by this.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
}

} // namespace

// Both timeouts count from here, not from `Begin`, so time spent waiting for the first `Advance`
// is included. A refused request is done already, and `Advance` then never creates a handle for
// it.
Transfer::Transfer(WebRequest request, CURLM* pool)
    : _request(std::move(request)), _pool(pool), _startTime(Clock::GetRealTime()), _lastByteTime(_startTime) {
    const Url url = Url::Parse(_request.url).value_or(Url{});
    _isLoopback = url.IsLoopback();
    if (!url.IsSafeToFetch())
        Fail("Only HTTPS addresses, and HTTP on this machine, can be reached");
    for (const auto& [name, value] : _request.headers)
        if (BreaksLine(name) || BreaksLine(value))
            Fail("A header holds a line break");
}

void Transfer::Settle() {
    // Measured on the steady clock, because the engine's clock may stand still while this blocks.
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    while (!_isDone && !_hasWornOutPatience) {
        // Asked before reading, so that all that was sent ahead of the pause gets read.
        const bool isPaused = IsPausedByServer();
        const std::size_t before = _bytesReceived;
        Advance();
        // A paused server may have sent bytes that are still on their way, so this leaves only
        // after a round that brought none.
        if (_isDone || (isPaused && _bytesReceived == before))
            return;
        // Sleeps for at most a millisecond, or until a socket has something to do, so that the
        // loop does not spin.
        curl_multi_poll(_pool, nullptr, 0, 1, nullptr);
        // This stays set, so later calls return at once instead of blocking for another ten
        // seconds.
        _hasWornOutPatience = std::chrono::steady_clock::now() > giveUp;
    }
}

void Transfer::Advance() {
    if (_isDone)
        return;
    if (!_easy)
        Begin();
    int count = 0;
    curl_multi_perform(_pool, &count);
    // The pool moves all of its transfers at once.
    while (const CURLMsg* message = curl_multi_info_read(_pool, &count)) {
        Transfer* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        // This may be another transfer than the one being advanced. `Finish` removes the handle,
        // after which the message is no longer valid, so the result is read before the call.
        finished->Finish(message->data.result);
    }
}

void Transfer::CheckTimeouts() {
    const double now = Clock::GetRealTime();
    if (_isDone)
        return;
    // With a timeout of 30, a transfer made at 100 fails at 130 even if bytes are still arriving;
    // the stall timeout starts anew with each piece received.
    if (_request.timeout > 0 && now - _startTime >= _request.timeout)
        Fail("Request timeout");
    else if (_request.stallTimeout > 0 && now - _lastByteTime >= _request.stallTimeout)
        Fail("The server has stopped sending");
}

WebResponse Transfer::TakeResponse() {
    if (_failure)
        throw WebError(*_failure);
    // Moves the answer out, so it can be taken only once.
    return std::move(_response);
}

// The C callback for headers and body alike. libcurl always passes 1 as the element size, so
// `count` is the number of bytes.
template <void (Transfer::*Receive)(std::string_view)>
std::size_t Transfer::Forward(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    transfer._bytesReceived += count;
    transfer._lastByteTime = Clock::GetRealTime();
    try {
        (transfer.*Receive)({bytes, count});
        return count;
    } catch (const std::exception& error) {
        // No exception may pass through libcurl's C code. The reason is kept here and the error
        // code ends the transfer; `Finish` then leaves this more precise message in place.
        transfer._failure = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void Transfer::Begin() {
    _easy.reset(curl_easy_init());
    CURL* const easy = _easy.get();
    // libcurl keeps this pointer, and `Advance` gets the transfer back from it, so the object must
    // stay at its address.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // an abort must not wait for a name look-up
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty proxy also overrides one set in the environment, which could not reach this
    // machine's own servers.
    if (_isLoopback)
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // Only downloads follow redirects: other requests would take their tokens along.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, _request.downloadTo.empty() ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);

    if (_request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (_request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        // libcurl does not copy the body but reads it from `_request` while sending. The explicit
        // size allows zero bytes inside it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
    }
    SetHeaders();

    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Forward<&Transfer::ReceiveHeader>);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Forward<&Transfer::ReceiveBody>);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_pool, easy);
}

void Transfer::SetHeaders() {
    const auto add = [this](const std::string& line) {
        // Appending returns the head of the list, so ownership is let go and taken back around
        // each call.
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    // To libcurl, "Name;" is an empty header, and "Name:" keeps it from adding one of its own.
    for (const auto& [name, value] : _request.headers)
        add(value.empty() ? name + ";" : name + ": " + value);
    // Without these two, libcurl would label a body as form data and might hold back a large one
    // until the server says to continue.
    add("Content-Type:");
    add("Expect:");
    curl_easy_setopt(_easy.get(), CURLOPT_HTTPHEADER, _headers.get());
}

// Called once per line. A status line starts a new set of headers, and the blank line that ends a
// successful set opens the download file, before any of the body arrives. The body of an
// unsuccessful answer therefore stays in memory and leaves the file alone.
void Transfer::ReceiveHeader(std::string_view line) {
    constexpr std::size_t MaxHeaderBytes = 256 << 10;
    // `Forward` has counted this line already, and the count runs on across redirects, so all
    // their headers share the limit.
    if (_bodySize == 0 && _bytesReceived > MaxHeaderBytes)
        throw WebError("The answer is too large");

    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    if (line.starts_with("HTTP/"))
        _response.headers.clear(); // those of a redirect
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        _response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    else if (!_request.downloadTo.empty() && _response.IsSuccess() && Trimmed(line).empty() && !_file.is_open())
        OpenFile();
}

void Transfer::ReceiveBody(std::string_view bytes) {
    // For a continued file the size starts at what is on disk: with 600 bytes there and a limit of
    // 1000, 400 more are accepted.
    _bodySize += bytes.size();
    if (_bodySize > _request.maxSize)
        throw WebError(fmt::format("The answer is too large: over the limit of {} bytes", _request.maxSize));
    if (!_file.is_open())
        _response.body += bytes;
    else if (!_file.write(bytes.data(), std::ssize(bytes)).flush())
        throw WebError("Cannot write " + _request.downloadTo.string());
}

// With 600 bytes on disk, a 206 answer must have a range that starts with "bytes 600-". A missing
// header reads as empty and is refused too, since appending the wrong part would spoil the file.
void Transfer::OpenFile() {
    const std::filesystem::path& path = _request.downloadTo;
    const bool continues = _response.status == 206;
    if (continues) {
        _bodySize = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
        if (!_response.GetHeader("Content-Range").starts_with(fmt::format("bytes {}-", _bodySize)))
            throw WebError("The server sent another part of the file than the missing one");
    }
    std::filesystem::create_directories(path.parent_path());
    _file.open(path, std::ios::binary | (continues ? std::ios::app : std::ios::trunc));
    if (!_file)
        throw WebError("Cannot write " + path.string());
}

bool Transfer::IsPausedByServer() const {
    // Our local port is what the server sees as its client's port, so both sides name the
    // connection by the same number.
    long port = 0;
    if (_easy)
        curl_easy_getinfo(_easy.get(), CURLINFO_LOCAL_PORT, &port);
    return LoopbackPause::IsPaused(static_cast<int>(port));
}

void Transfer::Finish(CURLcode result) {
    if (result != CURLE_OK && !_failure)
        _failure = curl_easy_strerror(result);
    Close();
}

void Transfer::Fail(std::string reason) {
    _failure = std::move(reason);
    Close();
}

// May run more than once, as the destructor calls it after `Finish` or `Fail`. The handle has to
// leave the pool before it is freed.
void Transfer::Close() {
    if (_easy)
        curl_multi_remove_handle(_pool, _easy.get());
    _easy.reset();
    _file.close();
    _isDone = true;
}

} // namespace Engine
