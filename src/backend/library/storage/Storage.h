#pragma once

#include "backend/library/core/AsyncService.h"
#include "backend/library/storage/StorageHashCache.h"

namespace Halyx {

/// Texts that the backend keeps for the player. A write names the version it builds on, so that one device cannot
/// overwrite another's unseen.
class Storage : public AsyncService {
public:
    enum class ErrorCode {
        ErrorMalformedRequest,
        ErrorNoSuchKey,
        ErrorConflict,
        ErrorServiceNotAvailable,
        ErrorNetworkFailure,
        ErrorUndecodableCompressedData,
        NoError,
    };
    enum class UploadMode { ModeRaw = 1, ModeCompressed = 2 };
    enum class Scope { ScopeRawKeys, ScopeClientWide };

    /// Given the key, our value and the backend's, which is empty if it was deleted there; returns what to store.
    using DataSetConflictCallback = std::function<std::string(const std::string& key, const std::string& localValue,
                                                              const std::string& remoteValue)>;

    /// What the backend or the network did comes back in one of these; only misuse fails a task.
    template <class T>
    struct Result {
        T Value{};
        Storage::ErrorCode ErrorCode = Storage::ErrorCode::NoError;
        std::string Error;

        bool IsSuccessful() const { return ErrorCode == Storage::ErrorCode::NoError; }
    };
    using AccountValues = OrderedMap<std::string, std::string>;

    Storage(Ref<Session> session, Scope scope) : AsyncService(std::move(session)), _scope(scope) {}

    Task<Result<std::string>> GetAsync(std::string key);
    /// Players who have no such value are left out.
    Task<Result<AccountValues>> GetAsync(std::vector<std::string> accountIds, std::string key);
    /// The result's value is what the backend now holds.
    Task<Result<std::string>> SetAsync(std::string key, std::string value, DataSetConflictCallback onConflict,
                                       UploadMode mode);

private:
    /// The answer's JSON, if its status was 200.
    Task<Result<Json>> Exchange(HttpMethod method, HttpRequest request, std::string failure);
    Task<Result<std::string>> Write(std::string key, std::string value, UploadMode mode, bool force,
                                    std::string failure);
    Task<Result<std::string>> ResolveConflict(std::string key, std::string value, DataSetConflictCallback onConflict,
                                              UploadMode mode);
    HalyxRequest::Builder NewStorageRequest(std::string endpoint) const;
    std::string GetWireKey(const std::string& key) const;
    StorageHashCache GetHashCache() const;

    Scope _scope;
};

} // namespace Halyx
