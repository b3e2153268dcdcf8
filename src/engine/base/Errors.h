#pragma once

#include <stdexcept>
#include <utility>

namespace Engine {

/// Ends work that nobody wants any more. It is not a failure and is never logged.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out") {}
};

/// Thrown by a `Ref` or `Owned` that is used while it refers to nothing.
class AbsentObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The message of any exception.
std::string DescribeError(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);
/// Logs it as an error, unless it is a cancellation.
void ReportError(const std::exception_ptr& error);

/// Runs `work`. An exception ends only that, and is logged.
template <class Work>
void RunGuarded(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

} // namespace Engine
