#pragma once

#include "content/catalog/ContentCatalog.h"
#include "framework/container/DiContainer.h"
#include "framework/gateway/IVornFrameworkGateway.h"

#include <filesystem>

namespace Content {

/// Brings the bundles that the catalogue names into place, for the content service: their files are mounted over the
/// packaged ones.
///
/// A bundle comes from the backend when a session is up, with a few paused tries; else from the copy cached by an
/// earlier download; else the packaged files stay, since everything ships with the game. A cached copy that cannot be
/// read is thrown away and fetched again. Failure means that there is no copy at all. A framework service: it lasts for
/// the process, and a restart only forgets the loads in flight.
class HalyxBundleProvider : public Object {
public:
    /// Where a bundle's files came from.
    enum class Source { None, Downloaded, Cache, Packaged };

    static constexpr int DownloadAttempts = 3;
    static constexpr double RetryPause = 2;
    /// More than any bundle of ours holds, unpacked.
    static constexpr std::size_t MaxBundleSize = 64 << 20;

    explicit HalyxBundleProvider(Ref<VornGames::Framework::DiContainer> container) : _container(std::move(container)) {}

    /// True once the bundle's files are in place, from wherever they came. Callers of the same bundle share one load;
    /// one that failed or was cancelled is started afresh by the next call.
    Task<bool> Provide(std::string name, CatalogBundle bundle);
    /// The next `Provide` looks for a newer copy again.
    void Release(std::string_view name);
    void ReleaseAll() { _loads.clear(); }
    Source GetSource(std::string_view name) const { return _sources.GetOr(name, Source::None); }
    const OrderedMap<std::string, Source>& GetSources() const { return _sources; }

private:
    Task<bool> Fetch(std::string name, CatalogBundle bundle);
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
DESCRIBE_ENUM(HalyxBundleProvider::Source, None, Downloaded, Cache, Packaged)

} // namespace Content
