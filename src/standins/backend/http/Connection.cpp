/*
 * Serves one HTTP request on a socket that is already accepted, and can spoil the delivery of the
 * answer on purpose. `ServeConnection` lets `Exchange` run the HTTP library over a `SocketStream`:
 * the request is parsed from the socket and passed to the handler, and the answer collects in the
 * stream's buffer. `Deliver` then sends that buffer as the reply's fault demands, and `HangUp`
 * ends the conversation. `Deliver` has to come after the whole answer is written, or it could not
 * tell the head from the body. The socket remains the caller's to close.
 */
#include "standins/backend/http/Connection.h"

#include "engine/base/Clock.h"
#include "engine/net/LoopbackPause.h"
#include "engine/net/codecs/Gzip.h"

#include <httplib.h>
#include <poll.h>

namespace Standins::Backend {
namespace {

constexpr std::size_t MaxBodySize = 1 << 20;
constexpr std::size_t MaxUnpackedSize = 4 << 20;
constexpr std::size_t MaxBytesRead = 4 * MaxBodySize; // bounds endless headers, which the library does not
constexpr timeval SocketTimeout{.tv_sec = 10};

/// The socket as the HTTP library sees it. What the library writes is kept, so that we decide how it goes out.
class SocketStream : public httplib::Stream {
public:
    SocketStream(int socket, int clientPort) : _socket(socket), _clientPort(clientPort) {
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &SocketTimeout, sizeof SocketTimeout);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &SocketTimeout, sizeof SocketTimeout);
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // The library need not wait before it reads or writes: `recv` and `send` do the waiting, and
    // give up after `SocketTimeout`.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _socket; }

    ssize_t read(char* into, std::size_t size) override {
        Send(_unsent.size()); // a client may wait for "100 Continue"
        if (_unread.empty() && !Receive())
            return -1;
        const std::size_t count = _unread.copy(into, size);
        _unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        _unsent.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void Deliver(const Reply& reply) {
        const Fault& fault = reply.fault;
        if (fault.delay > 0)
            Pause(fault.delay);
        if (fault.drop)
            return;
        // The body is the end of the buffer, and what precedes it is the head. With a head of 150
        // bytes, a body of 1000 and a `cutAfter` of 10, 1150 - 1000 + 10 = 160 bytes go out. The
        // minimum keeps the subtraction from wrapping when less was written than the body holds,
        // as for HEAD.
        const std::size_t bodySize = std::min(reply.response.body.size(), _unsent.size());
        const std::size_t allowed = std::min(bodySize, fault.cutAfter.value_or(fault.stallAfter.value_or(bodySize)));
        Send(_unsent.size() - bodySize + allowed);
        if (fault.stallAfter)
            Pause(Fault::Forever);
    }

    /// Closing with bytes unread would reset the connection, and the client would lose the answer.
    void HangUp() {
        shutdown(_socket, SHUT_WR);
        while (Receive()) {
        }
    }

private:
    bool Receive() {
        // At the limit the client looks as if it had hung up. `_unread` points into `_block`, so
        // bytes not yet consumed are lost by this call.
        const ssize_t count = _bytesRead < MaxBytesRead ? recv(_socket, _block.data(), _block.size(), 0) : 0;
        _unread = {_block.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
        _bytesRead += _unread.size();
        return !_unread.empty();
    }

    // Empties the buffer even when only a part was to go out, so the part held back cannot follow
    // later.
    void Send(std::size_t count) {
        for (std::size_t sent = 0; sent < count;) {
            // Without `MSG_NOSIGNAL` a client that has gone would end the whole process with
            // SIGPIPE.
            const ssize_t taken = send(_socket, _unsent.data() + sent, count - sent, MSG_NOSIGNAL);
            if (taken <= 0)
                break;
            sent += taken;
        }
        _unsent.clear();
    }

    // Counts from the opening of the connection: with a delay of 2 and an answer ready after 0.5
    // seconds, 1.5 remain. A hang-up by the client or a shutdown of the socket wakes the poll,
    // which is how a pause of `Forever` ends.
    void Pause(double seconds) const {
        const Engine::LoopbackPause pause(_clientPort, _opened + seconds);
        pollfd hangUp{.fd = _socket, .events = POLLRDHUP};
        while (!pause.IsOver() && poll(&hangUp, 1, 1) <= 0) {
        }
    }

    int _socket;
    int _clientPort;
    double _opened = Engine::Clock::GetRealTime();
    std::array<char, 16384> _block;
    std::string_view _unread;
    std::size_t _bytesRead = 0;
    std::string _unsent;
};

/// Lets the HTTP library read one request and write its answer, and keeps routing, ranges and unpacking from it:
/// it would decode a path before splitting it, and unpack a body without any limit.
class Exchange : private httplib::Server {
public:
    explicit Exchange(const RequestHandler& handler) : _handler(handler) {
        const auto withBody = [this](const httplib::Request&, httplib::Response& out,
                                     const httplib::ContentReader& reader) {
            _reply = ReadBody(reader) ? UnpackAndHandle()
                                      : Reply{Response::Error(413, "The body is too large or cut short")};
            Write(out);
        };
        Post("/", withBody).Put("/", withBody).Delete("/", withBody);
        Get("/", [this](const httplib::Request&, httplib::Response& out) {
            _reply = _handler(std::move(_request));
            Write(out);
        });
    }

    Reply Run(SocketStream& stream) {
        bool isClosed = false;
        // When the library answers by itself, as it does to a malformed head, `_reply` keeps its
        // defaults: no body and no fault, so that answer goes out whole.
        process_request(stream, true, isClosed, [this](httplib::Request& head) { TakeHead(head); });
        return std::move(_reply);
    }

private:
    void TakeHead(httplib::Request& head) {
        _request.method = head.method;
        _request.path = head.target.substr(0, head.target.find('?'));
        // "/a%2Fb?x=1" gives the path "/a%2Fb" and the query "x=1". Without a "?" the minimum
        // stops at the end of the target, where `substr` gives an empty query instead of throwing.
        _request.query = head.target.substr(std::min(_request.path.size() + 1, head.target.size()));
        for (const auto& [name, value] : head.headers) {
            std::string lowered = name;
            std::ranges::transform(name, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
            _request.headers[lowered] = value;
        }

        // The handler's copy is complete by now. The library's copy gets the one path that the
        // routes above know, and loses what would make it cut ranges, parse or unpack the body, or
        // compress an answer whose size `Deliver` has to know.
        head.path = "/";
        head.ranges.clear();
        for (const char* name : {"Content-Type", "Content-Encoding", "Accept-Encoding"})
            head.headers.erase(name);
        // Without a length the library would read until the client closes, while the client waits
        // for its answer.
        if (!head.has_header("Content-Length") && !head.has_header("Transfer-Encoding"))
            head.set_header("Content-Length", "0");
    }

    bool ReadBody(const httplib::ContentReader& reader) {
        return reader([this](const char* bytes, std::size_t size) {
            return _request.body.append(bytes, size).size() <= MaxBodySize;
        });
    }

    Reply UnpackAndHandle() {
        try {
            // Only the unpacking is inside the `try`; a `CodecError` from the handler is not
            // answered here.
            if (_request.GetHeader("content-encoding") == "gzip")
                _request.body = Engine::Gzip::Decompress(_request.body, MaxUnpackedSize);
        } catch (const Engine::CodecError& error) {
            return {Response::Error(400, error.what())};
        }
        return _handler(std::move(_request));
    }

    void Write(httplib::Response& out) const {
        out.status = _reply.response.status;
        // Copied, not moved, because `Deliver` still needs the size of the body.
        out.set_content(_reply.response.body, _reply.response.contentType);
        for (const auto& [name, value] : _reply.response.headers)
            out.set_header(name, value);
    }

    const RequestHandler& _handler;
    Request _request;
    Reply _reply;
};

} // namespace

void ServeConnection(int socket, int clientPort, const RequestHandler& handler) {
    SocketStream stream(socket, clientPort);
    stream.Deliver(Exchange(handler).Run(stream));
    stream.HangUp();
}

} // namespace Standins::Backend
