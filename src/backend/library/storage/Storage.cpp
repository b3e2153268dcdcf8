/*
 * Reads and writes the player's values over HTTP and settles conflicts between devices. A write
 * sends the hash this device last saw for the key; when the backend answers 409, the remote value
 * is fetched, the caller's callback chooses, and the choice is written with force. Exchange turns
 * statuses and exceptions into results, and Decode turns a successful answer into a value. New
 * hashes are cached only from within Decode, so a failed request leaves the cache as it was.
 */
#include "backend/library/storage/Storage.h"

#include "backend/library/session/Session.h"
#include "backend/library/storage/StorageCodec.h"

namespace Halyx {
namespace {

using enum Storage::ErrorCode;
template <class T>
using Result = Storage::Result<T>;

constexpr Logger Out{"Storage"};

// Exchange calls this for every status but 200, so even a 204 ends up as ErrorServiceNotAvailable.
Storage::ErrorCode ErrorFromStatus(int status) {
    switch (status) {
    case 400: return ErrorMalformedRequest;
    case 404: return ErrorNoSuchKey;
    case 409: return ErrorConflict;
    default: return ErrorServiceNotAvailable;
    }
}

/// Reads the answer of an exchange that succeeded, and passes on the error of one that did not.
template <class Read, class T = std::invoke_result_t<Read, Json>>
Result<T> Decode(const Result<Json>& answer, Read read) {
    if (!answer.IsSuccessful())
        return {{}, answer.ErrorCode, answer.Error};
    try {
        return {read(answer.Value)};
    } catch (const CodecError& error) {
        // Only errors from reading the fields land here; a body that is not valid JSON was already
        // reported by Exchange as ErrorNetworkFailure.
        return {{}, ErrorUndecodableCompressedData, error.what()};
    }
}

std::string ReadValue(const Json& state) {
    return StorageCodec::DecodeValue(WireJson::Text(state, "value"), WireJson::Text(state, "encoding"));
}

} // namespace

Task<Result<std::string>> Storage::GetAsync(std::string key) {
    const HttpRequest request = NewStorageRequest("state").AddQueryParam("key", GetWireKey(key)).Build();
    co_return Decode(co_await Exchange(HttpMethod::Get, request, "Failure getting data"), [&](const Json& state) {
        // The version counts as seen only once its value could be read.
        std::string value = ReadValue(state);
        // The next Write sends this hash. ResolveConflict relies on that: its read refreshes the
        // hash before the forced write goes out.
        GetHashCache().SaveHash(GetWireKey(key), WireJson::Text(state, "hash"));
        return value;
    });
}

Task<Result<Storage::AccountValues>> Storage::GetAsync(std::vector<std::string> accountIds, std::string key) {
    Require(!accountIds.empty(), "accountIds");
    const Json body{{"keys", Json::array({GetWireKey(key)})}, {"accountIds", accountIds}};
    const HttpRequest request = NewStorageRequest("states/query").SetBody(body).Build();
    // No hash is saved here, because the cache goes by wire key alone and another account's hash
    // would replace the player's own. One value that cannot be decoded fails the whole query.
    co_return Decode(co_await Exchange(HttpMethod::Post, request, "Failure getting data"), [](const Json& answer) {
        AccountValues values;
        for (const Json& account : WireJson::Elements(answer, "result"))
            for (const Json& state : WireJson::Elements(account, "states"))
                values.Set(WireJson::Text(account, "accountId"), ReadValue(state));
        return values;
    });
}

Task<Result<std::string>> Storage::SetAsync(std::string key, std::string value, DataSetConflictCallback onConflict,
                                            UploadMode mode) {
    // Checked before anything is sent, so that a conflict cannot come back with no callback to
    // settle it.
    Require(onConflict, "onConflict");
    const Result<std::string> result = co_await Write(key, value, mode, false, "Failure setting value");
    if (result.ErrorCode != ErrorConflict)
        co_return result;
    co_return co_await ResolveConflict(key, value, onConflict, mode);
}

Task<Result<std::string>> Storage::ResolveConflict(std::string key, std::string value,
                                                   DataSetConflictCallback onConflict, UploadMode mode) {
    const Result<std::string> remote = co_await GetAsync(key);
    if (remote.IsSuccessful()) {
        // The callback sees the caller's key, not the wire key, and the values in decoded form.
        const std::string resolved = onConflict(key, value, remote.Value);
        Out.Info("Forcing update of key with resolved value");
        co_return co_await Write(key, resolved, mode, true, "Could not set resolved conflict value");
    }
    // Without the remote value there is nothing to choose between, so the callback is not asked
    // and the conflict stands.
    if (remote.ErrorCode != ErrorNoSuchKey)
        co_return {{}, ErrorConflict, "Failure getting resolution data on key conflict"};

    Out.Info("The key was deleted on the server, prompting the developer for resolution");
    const std::string resolved = onConflict(key, value, "");
    // An empty choice accepts the deletion. Nothing is sent, and the cached hash goes too, so that
    // a later write does not claim to build on the deleted version. The result is a success with
    // an empty value.
    if (resolved.empty()) {
        Out.Info("Resolved value is empty, deleting local key");
        GetHashCache().Remove(GetWireKey(key));
        co_return {};
    }
    Out.Info("Resetting the key on the server with resolved value");
    co_return co_await Write(key, resolved, mode, true, "Failure setting resolution on key conflict");
}

Task<Result<std::string>> Storage::Write(std::string key, std::string value, UploadMode mode, bool force,
                                         std::string failure) {
    const std::string wireKey = GetWireKey(key);
    const char* const encoding = mode == UploadMode::ModeRaw ? StorageCodec::Raw : StorageCodec::Compressed;
    const auto form = HttpContent::FromForm({{"key", wireKey},
                                             {"value", StorageCodec::EncodeValue(value, encoding)},
                                             {"encoding", encoding},
                                             {"hash", GetHashCache().LoadHash(wireKey)},
                                             {"force", force ? "true" : "false"}});
    const HttpRequest request = NewStorageRequest("state").SetContent(form).Build();
    // The answer supplies only the new hash; the value returned is the text passed in, before
    // encoding.
    co_return Decode(co_await Exchange(HttpMethod::Post, request, failure), [&](const Json& answer) {
        GetHashCache().SaveHash(wireKey, WireJson::Text(answer, "hash"));
        return value;
    });
}

Task<Result<Json>> Storage::Exchange(HttpMethod method, HttpRequest request, std::string failure) {
    try {
        const HttpResponse response = co_await SendHalyxRequestAsync(method, std::move(request));
        if (response.StatusCode != 200)
            co_return {{}, ErrorFromStatus(response.StatusCode), failure};
        co_return {WireJson::ParseObject(response.Body)};
    } catch (const OperationCancelled&) {
        // Handled first so that cancellation reaches the awaiting caller as an exception instead
        // of being reported as a network failure.
        throw;
    } catch (const CodecError&) {
        co_return {{}, ErrorNetworkFailure, "StorageJsonParser: Invalid JSON response."};
    } catch (const std::runtime_error& error) {
        co_return {{}, ErrorNetworkFailure, error.what()};
    }
}

HalyxRequest::Builder Storage::NewStorageRequest(std::string endpoint) const {
    ThrowIfDisposed();
    return NewRequest("storage", "1.0", std::move(endpoint)).WithoutApp();
}

std::string Storage::GetWireKey(const std::string& key) const {
    Require(!key.empty(), "key");
    // With ScopeClientWide the key "a b" becomes "[my]/[client]/a_20b"; with ScopeRawKeys the
    // space stays.
    return "[my]/[client]/" + (_scope == Scope::ScopeRawKeys ? key : StorageCodec::EncodeKey(key));
}

StorageHashCache Storage::GetHashCache() const {
    // Built anew on each call, so it follows the account that the session has at that moment.
    return StorageHashCache(GetSession().GetAccountId());
}

} // namespace Halyx
