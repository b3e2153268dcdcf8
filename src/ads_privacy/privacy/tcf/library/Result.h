/*
 * Gives the consent library one vocabulary of statuses and error codes, with a result that counts
 * as success for as long as its code is `None`.
 */
#pragma once

#include "engine/Prelude.h"

namespace Qelmo::Halyx::TcfConsent {

enum class Status { Unknown, NotRequired, Required, Obtained };
DESCRIBE_ENUM(Status, Unknown, NotRequired, Required, Obtained)

enum class ErrorCode {
    None,
    AlreadyDisposed,
    NotInitialized,
    DialogNotAvailable,
    DialogNotRequired,
    DialogAlreadyShowing,
    Native = 2147483647
};
DESCRIBE_ENUM(ErrorCode, None, AlreadyDisposed, NotInitialized, DialogNotAvailable, DialogNotRequired,
              DialogAlreadyShowing, Native)

/// How an operation of the consent library ended.
struct Result {
    // The namespace is spelled out because the field takes the same name as its type.
    TcfConsent::ErrorCode ErrorCode = ErrorCode::None;
    std::string ErrorMessage;

    bool IsSuccess() const { return ErrorCode == ErrorCode::None; }
};

} // namespace Qelmo::Halyx::TcfConsent
