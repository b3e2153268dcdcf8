/*
 * Connects the storage interface to the library's storage for the current session. `InitAsync`
 * creates that storage, and each read or write then checks for it and either forwards the call or
 * answers with a failure result.
 */
#include "backend/storage/HalyxStorageService.h"

namespace Halyx {
namespace {

template <class T>
Task<Storage::Result<T>> NotReady() {
    // The value stays at its default, so callers get an ordinary result with an error code and
    // need not catch anything.
    co_return {.ErrorCode = Storage::ErrorCode::ErrorNetworkFailure};
}

} // namespace

Task<> HalyxStorageService::InitAsync() {
    // `Get` throws while nobody is logged in, which leaves the storage unset so that a later call
    // can try again. Once it is made, further calls change nothing.
    if (!IsReady())
        _storage = Make<Storage>(_sessionService->Get()->GetAdaptee(), Storage::Scope::ScopeClientWide);
    co_return;
}

HalyxStorageService::TextTask HalyxStorageService::GetText(std::string key) {
    return IsReady() ? _storage->GetAsync(std::move(key)) : NotReady<std::string>();
}

HalyxStorageService::TextsTask HalyxStorageService::GetTexts(std::vector<std::string> accountIds, std::string key) {
    return IsReady() ? _storage->GetAsync(std::move(accountIds), std::move(key)) : NotReady<Storage::AccountValues>();
}

HalyxStorageService::TextTask HalyxStorageService::SetText(std::string key, std::string value,
                                                           Storage::DataSetConflictCallback onConflict,
                                                           Storage::UploadMode uploadMode) {
    return IsReady() ? _storage->SetAsync(std::move(key), std::move(value), std::move(onConflict), uploadMode)
                     : NotReady<std::string>();
}

} // namespace Halyx
