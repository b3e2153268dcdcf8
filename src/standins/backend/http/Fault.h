#pragma once

#include "standins/backend/http/Messages.h"

#include <functional>
#include <limits>
#include <optional>

namespace Standins::Backend {

/// Something that a test makes go wrong: `backend.Force({.path = "/config", .times = 1, .status = 503})`.
struct Fault {
    static constexpr double Forever = std::numeric_limits<double>::infinity();

    /// It strikes requests whose path contains this.
    std::string path;
    int times = std::numeric_limits<int>::max();

    /// With either of these the request is not carried out. The other is then 200, or empty.
    std::optional<int> status;
    std::optional<std::string> body;
    /// The connection is closed without an answer, and the request is not carried out.
    bool drop = false;
    /// As a server would that cannot resume a download.
    bool ignoreRange = false;
    /// Changes the real answer. Runs on the server's thread.
    std::function<void(Response&)> edit;

    /// The answer is held back for this many seconds of the engine's clock.
    double delay = 0;
    /// The connection is closed after this many bytes of the body. The request was carried out.
    std::optional<std::size_t> cutAfter;
    /// The connection stays open and silent after this many bytes of the body.
    std::optional<std::size_t> stallAfter;
};

} // namespace Standins::Backend
