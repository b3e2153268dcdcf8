#pragma once

#include "content/delivery/BundleData.h"
#include "framework/container/DiContainer.h"
#include "framework/gateway/IVornFrameworkGateway.h"

#include <filesystem>

namespace Content {

/// Fetches the downloadable bundles and puts their files in place of the packaged ones.
///
/// A bundle comes from the backend when a session is up, with a few tries; else from the copy cached by an earlier
/// download; else the packaged files stay. A cached copy that cannot be read is thrown away and fetched again. Callers
/// name a bundle by its row in data/content/bundles.json, never by a path. A framework service: it lasts for the
/// process, and a restart only forgets the loads in flight.
class BundleService : public Object,
                      public VornGames::Framework::IVornExternalInitializable,
                      public VornGames::Framework::IVornDisposable {
public:
    /// Where a bundle's files came from.
    enum class Source { None, Downloaded, Cache, Packaged };

    static constexpr int DownloadAttempts = 3;
    static constexpr double RetryPause = 2;
    /// More than any bundle of ours holds, unpacked.
    static constexpr std::size_t MaxBundleSize = 64 << 20;

    explicit BundleService(Ref<VornGames::Framework::DiContainer> container) : _container(std::move(container)) {}

    /// Starts fetching the bundles that are preloaded, and does not wait for them.
    Task<> InitAsync() override;
    void BeforeDispose() override {}
    void Dispose() override { _loads.clear(); }

    /// True once the bundle's files are in place, from wherever they came. Callers of the same bundle share one load;
    /// one that failed or was cancelled is started afresh by the next call.
    Task<bool> LoadBundle(std::string name);
    Source GetSource(std::string_view name) const { return _sources.GetOr(name, Source::None); }

private:
    Task<bool> Fetch(const BundleData* bundle);
    /// False when the backend could not be reached or did not have it.
    Task<bool> Download(std::string fileName);
    /// Empty when there is no readable copy; an unreadable one is deleted.
    std::optional<std::map<std::string, std::string>> ReadCached(const std::string& fileName) const;
    bool HasSession() const;

    Ref<VornGames::Framework::DiContainer> _container;
    Ref<VornGames::Framework::IVornFrameworkGateway> _gateway;
    std::map<std::string, Task<bool>, std::less<>> _loads;
    OrderedMap<std::string, Source> _sources;
    /// The write time of the copy whose files are mounted.
    std::map<std::string, std::filesystem::file_time_type, std::less<>> _mountedVersions;
};
DESCRIBE_ENUM(BundleService::Source, None, Downloaded, Cache, Packaged)

} // namespace Content
