#pragma once

#include "backend/library/core/AsyncService.h"

namespace Halyx {

/// Has the backend erase the player's data, after a time in which they can think again.
class Eraser : public AsyncService {
public:
    /// Times are in seconds since the epoch.
    struct Erasure {
        enum class ErasureState { StateNotScheduled, StateScheduled, StateInProgress, StateSucceeded, StateFailed };

        ErasureState State = ErasureState::StateNotScheduled;
        std::int64_t Created = 0;
        std::int64_t LastModified = 0;
        std::int64_t ScheduledErasure = 0;

        bool IsPending() const {
            return State == ErasureState::StateScheduled || State == ErasureState::StateInProgress;
        }
        bool IsRequested() const { return IsPending() || State == ErasureState::StateSucceeded; }
    };

    enum class ErrorCode { NetworkError, OtherError };
    DESCRIBE_NESTED_ENUM(ErrorCode, NetworkError, OtherError)

    using SuccessCallback = Callback<const Erasure&>;
    using ErrorCallback = Callback<ErrorCode, const std::string&>;

    explicit Eraser(Ref<Session> session) : AsyncService(std::move(session)) {}

    void GetErasureState(SuccessCallback onSuccess, ErrorCallback onError);
    void RequestErasure(SuccessCallback onSuccess, ErrorCallback onError);
    void CancelErasure(Callback<> onSuccess, ErrorCallback onError);

    // The same as tasks, which fail with `HalyxException<ErrorCode>`.
    Task<Erasure> GetErasureStateAsync();
    Task<Erasure> RequestErasureAsync();
    Task<> CancelErasureAsync();
};

} // namespace Halyx
