/*
 * Tells exceptions apart by rethrowing them and seeing which handler catches them, as an
 * `exception_ptr` cannot be inspected directly.
 */
#include "engine/base/Errors.h"

#include "engine/base/Log.h"

namespace Engine {

// `error` must not be null, since `rethrow_exception` requires an exception to throw.
std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportError(const std::exception_ptr& error) {
    if (!IsCancellation(error))
        Log::Write(Log::Severity::Error, DescribeError(error));
}

} // namespace Engine
