#pragma once

#include "ads_privacy/privacy/common/NativeDialogs.h"
#include "ads_privacy/privacy/erasure/Eraser.h"

namespace Halyx {

/// Tells the player when their data will be erased. Its one button cancels the erasure: whoever plays on wants to keep
/// their progress. Letting go of it disposes it.
class ErasureDialog : public Object {
public:
    enum class ErrorCode { NetworkError, NotScheduledError, AlreadyErasedError, OtherError };
    DESCRIBE_NESTED_ENUM(ErrorCode, NetworkError, NotScheduledError, AlreadyErasedError, OtherError)

    ErasureDialog(Ref<Session> session, std::string locale, Ref<NativeDialogs> dialogs)
        : _eraser(Make<Eraser>(std::move(session))), _desiredLocale(std::move(locale)), _dialogs(std::move(dialogs)) {}

    /// Fails with `HalyxException<ErrorCode>` unless an erasure is scheduled or in progress.
    Task<> InitializeAsync();
    /// Ends when the notice has been closed and the backend has been asked to cancel.
    Task<> ShowAsync();

private:
    Task<> Cancel();

    Owned<Eraser> _eraser;
    std::string _desiredLocale;
    Ref<NativeDialogs> _dialogs;
    std::optional<std::int64_t> _scheduledErasure;
    bool _isErased = false;
};

} // namespace Halyx
