#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::VornHalyx {

/// An error code of the client library, on its way through code that awaits.
template <class TErrorCode>
class HalyxException : public std::runtime_error {
public:
    explicit HalyxException(TErrorCode errorCode) : HalyxException(errorCode, EnumName(errorCode)) {}
    HalyxException(TErrorCode errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}

    TErrorCode ErrorCode;
};

/// Becomes whichever `Callback` it is passed as.
template <class Function>
struct AnyCallback {
    Function function;

    template <class... Args>
    operator Callback<Args...>() const {
        return {Owner::Process(), function};
    }
};

/// Turns an operation of the client library into a task, which fails with `HalyxException`:
///
///     return CallAsync<Erasure>([&](auto onSuccess, auto onError) { eraser.GetErasureState(onSuccess, onError); });
///
/// If the service is disposed before it has reported, the task is cancelled.
template <class Result = void, class Operation>
Task<Result> CallAsync(Operation operation) {
    const TaskSource<Result> source;
    operation(AnyCallback{[source](const auto&... result) { source.Complete(result...); }},
              AnyCallback{[source](auto code, const auto&... message) {
                  source.Fail(std::make_exception_ptr(HalyxException<decltype(code)>(code, message...)));
              }});
    return source.GetTask();
}

} // namespace VornGames::Framework::VornHalyx
