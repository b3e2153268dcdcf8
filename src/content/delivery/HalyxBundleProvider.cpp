/*
 * Loads a named bundle once and shares the running or successful task with later callers.
 * `Provide` starts `Fetch`, which tries a download while a session is up, reads the cached archive
 * whatever came of that, and then mounts the files that the catalogue lists or falls back to the
 * packaged ones. Write times taken before and after tell whether the copy is new and whether it is
 * mounted already. `Provide` has to run first, as it sets the `_gateway` that the other steps use.
 */
#include "content/delivery/HalyxBundleProvider.h"

#include "backend/assets/IAssetsProvider.h"
#include "backend/session/ISessionProvider.h"
#include "engine/assets/AssetFiles.h"
#include "engine/net/codecs/Zip.h"
#include "engine/platform/storage/Files.h"

#include <filesystem>

namespace Content {

using namespace VornGames::Framework;

namespace {

/// Tells a fresh download from a copy that was there already.
std::optional<std::filesystem::file_time_type> GetWriteTime(const std::string& path) {
    // The overload with an error code turns a missing file into an empty result instead of an
    // exception.
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    return path.empty() || error ? std::nullopt : std::optional{time};
}

} // namespace

Task<bool> HalyxBundleProvider::Provide(std::string name, CatalogBundle bundle) {
    const auto found = _loads.find(name);
    if (found != _loads.end()) {
        const Task<bool>& load = found->second;
        // A load that ended in false, an exception or cancellation falls through and is replaced
        // below.
        if (!load.IsDone() || (load.HasSucceeded() && load.GetResult()))
            return load;
    }
    _gateway = _container->Resolve<IVornFrameworkGateway>();
    Task<bool> load = Fetch(name, std::move(bundle));
    _loads.insert_or_assign(std::move(name), load);
    return load;
}

void HalyxBundleProvider::Release(std::string_view name) {
    // A load still running stays in the map, so that callers go on sharing it.
    if (const auto found = _loads.find(name); found != _loads.end() && found->second.IsDone())
        _loads.erase(found);
}

Task<bool> HalyxBundleProvider::Fetch(std::string name, CatalogBundle bundle) {
    const std::string fileName = bundle.file;
    const auto getWriteTime = [this, &fileName] { return GetWriteTime(_gateway->Services.Assets->GetPath(fileName)); };
    const auto before = getWriteTime();
    // The result of `Download` is not needed: after a failure an older copy may still be there to
    // read.
    if (HasSession())
        co_await Download(fileName);
    std::optional<std::map<std::string, std::string>> files = ReadCached(fileName);
    // A copy was there at the start and none can be read now, so a second round runs, which makes
    // six tries at most.
    if (!files && before && HasSession()) {
        co_await Download(fileName);
        files = ReadCached(fileName);
    }
    const auto after = getWriteTime();
    // With no earlier copy `before` is empty and differs from any time, so a first download counts
    // as fresh; an unchanged time counts as the cache.
    const bool isFresh = after && after != before;

    if (!files) {
        // A bundle that lists no files passes this test too.
        if (!std::ranges::all_of(bundle.files, [](const std::string& file) { return AssetFiles::Exists(file); })) {
            Log::Error("The bundle {} could not be had, and its files are not packaged either", name);
            co_return false;
        }
        _sources.Set(name, Source::Packaged);
        co_return true;
    }
    // Only what the catalogue says the bundle holds may replace the game's files.
    std::erase_if(
        *files, [&](const auto& entry) { return std::ranges::find(bundle.files, entry.first) == bundle.files.end(); });
    // A restart finds the same copy in place, and mounting it again would only pile up copies.
    if (std::exchange(_mountedVersions[name], *after) != *after)
        AssetFiles::MountFiles(std::move(*files));
    _sources.Set(name, isFresh ? Source::Downloaded : Source::Cache);
    Log::Info("The bundle {} is in place, from the {}", name, isFresh ? "backend" : "cache");
    co_return true;
}

Task<bool> HalyxBundleProvider::Download(std::string fileName) {
    // Held locally, so that the tries stay with one provider even if another `Provide` sets
    // `_gateway` during a wait.
    const Ref<VornHalyx::IAssetsProvider> assets = _gateway->Services.Assets;
    for (int attempt = 1; attempt <= DownloadAttempts; ++attempt) {
        // The pause sits here because a catch block cannot await. Three tries have two pauses, 4 s
        // in all, and a provider that is not ready uses up its try.
        if (attempt > 1)
            co_await Wait::Seconds(RetryPause);
        if (!assets->IsReady())
            continue;
        try {
            const VornHalyx::CloudData result = co_await assets->Load({fileName});
            if (!result.ErrorCode)
                co_return true;
            Log::Info("The bundle {} did not come, at try {}: {}", fileName, attempt, result.ErrorMessage);
        } catch (const std::exception& error) {
            // Cancellation has to leave the loop, or a cancelled load would go on trying.
            if (IsCancellation(std::current_exception()))
                throw;
            Log::Info("The bundle {} did not come, at try {}: {}", fileName, attempt, error.what());
        }
    }
    co_return false;
}

std::optional<std::map<std::string, std::string>> HalyxBundleProvider::ReadCached(const std::string& fileName) const {
    const std::string path = _gateway->Services.Assets->GetPath(fileName);
    const std::optional<std::string> archive = path.empty() ? std::nullopt : Files::Read(path);
    if (!archive)
        return std::nullopt;
    try {
        return Zip::Read(*archive, MaxBundleSize);
    } catch (const CodecError& error) {
        Log::Warning("The cached bundle {} cannot be read, and is thrown away: {}", fileName, error.what());
        std::error_code ignored;
        // A failed removal does not throw, and the caller is still told that there is no copy.
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
}

bool HalyxBundleProvider::HasSession() const {
    const Ref<VornHalyx::ISessionProvider>& session = _gateway->Services.Session;
    return session && session->IsReady();
}

} // namespace Content
