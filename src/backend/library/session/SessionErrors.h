#pragma once

#include "engine/Prelude.h"

namespace Halyx {

/// Known as `Session::ErrorCode`.
enum class SessionErrorCode {
    ErrorInvalidParameters,
    ErrorPlayerNotFound,
    ErrorPlayerDeleted,
    ErrorNotAvailable,
    ErrorNetworkFailure,
    ErrorSessionAlreadyInitialized,
    ErrorBanned,
    ErrorOtherReason,
};
DESCRIBE_ENUM(SessionErrorCode, ErrorInvalidParameters, ErrorPlayerNotFound, ErrorPlayerDeleted, ErrorNotAvailable,
              ErrorNetworkFailure, ErrorSessionAlreadyInitialized, ErrorBanned, ErrorOtherReason)

/// Why the backend last refused a session request. Known as `Session::FailureDetails`.
struct SessionFailureDetails {
    SessionErrorCode ErrorCode = SessionErrorCode::ErrorOtherReason;
    std::string Message;
    std::string ReasonCode;
    /// The smallest time for no ban, the largest for one without end.
    UtcTime BannedUntil = UtcTime::min();

    /// Takes what it can from the body, which may be anything.
    static SessionFailureDetails Parse(SessionErrorCode code, std::string_view body);
};

/// The access token could not be renewed.
class SessionRefreshException : public std::runtime_error {
public:
    SessionRefreshException(const std::string& message, SessionErrorCode code)
        : std::runtime_error(message), ErrorCode(code) {}

    SessionErrorCode ErrorCode;
};

class SessionRefreshNetworkErrorException : public SessionRefreshException {
public:
    SessionRefreshNetworkErrorException()
        : SessionRefreshException("Network error while updating access token", SessionErrorCode::ErrorNetworkFailure) {}
};

} // namespace Halyx
