/*
 * Turns the backend's list of published files into local copies. Loading fetches the list, skips
 * assets with a valid cached copy, and downloads the others in list order. Each download waits for
 * its turn, transfers into a partial file, hashes that on a worker, and lets the cache accept or
 * reject the result. The sweep uses the same list to decide what may stay, so a list that cannot
 * be trusted has to fail before anything is deleted.
 */
#include "backend/library/assets/Assets.h"

#include "backend/library/session/Session.h"
#include "engine/async/Worker.h"
#include "engine/base/ScopeExit.h"
#include "engine/net/Web.h"
#include "engine/net/codecs/Hash.h"
#include "engine/net/codecs/Hex.h"

namespace Halyx {
namespace {

using enum Assets::ErrorCode;
using namespace WireJson;

constexpr Logger Out{"Assets"};
constexpr double StallTimeout = 30;

// An empty `requested` stands for all assets, so neither the filter nor the check for missing
// names applies then.
AssetInfos ReadMetadata(const HttpResponse& response, const AssetNames& requested) {
    // A 404 is let through because its body may name the assets that failed, which makes for a
    // more precise error.
    if (response.StatusCode != 200 && response.StatusCode != 404)
        throw Assets::Error(ErrorOther, response.Body, requested);
    const Json json = ParseObject(response.Body);
    if (const auto& failed = Elements(json, "failedAssets"); !failed.empty())
        throw Assets::Error(ErrorAssetNotFound, "Assets not found", FromJson<AssetNames>(failed));
    // Anything else read as "nothing is published" would have the sweep delete every file.
    if (!Member(json, "assets").is_array())
        throw CodecError("The list of assets is missing");

    AssetInfos infos;
    std::size_t unasked = 0;
    for (const Json& each : Elements(json, "assets")) {
        const AssetInfo info{Text(each, "name"), Text(each, "hash"), Text(each, "url"), Integer(each, "size"),
                             Integer(each, "modified")};
        // Checked before the name is used in any path. One bad entry rejects the whole list.
        if (!AssetCache::IsUsableName(info.Name) || info.Size < 0)
            throw CodecError("An asset's name or size is unusable");
        if (!requested.empty() && std::ranges::find(requested, info.Name) == requested.end()) {
            ++unasked;
        } else if (infos.Contains(info.Name)) {
            // The first entry is the one that the checksum of a cached copy was checked against.
            Out.Warning("The asset {} is listed twice; its first entry stays", info.Name);
        } else {
            infos.Set(info.Name, info);
        }
    }
    if (unasked > 0)
        Out.Warning("{} assets that were not asked for are left alone", unasked);

    // What was requested but not delivered is an error too: asking for "a" and "b" and getting
    // only "a" reports "b".
    AssetNames missing = requested;
    std::erase_if(missing, [&](const std::string& name) { return infos.Contains(name); });
    if (!missing.empty())
        throw Assets::Error(ErrorAssetNotFound, "Assets not found", missing);
    return infos;
}

} // namespace

Task<AssetInfos> Assets::LoadMetadata(AssetNames names) {
    try {
        Json body{{"request", GetSession().GetMatchVariables()}};
        if (!names.empty())
            body["names"] = names;
        const HttpRequest request = NewRequest("apdrive", "2", "assets").SetBody(body).Build();
        co_return ReadMetadata(co_await SendHalyxRequestAsync(HttpMethod::Post, request), names);
    } catch (const OperationCancelled&) {
        // Passed on unchanged, so that callers can tell a cancellation from a failure.
        throw;
    } catch (const Error&) {
        // Without this, the handler below would catch it as well and replace its code and missing
        // names.
        throw;
    } catch (const std::exception& error) {
        throw Error(ErrorOther, error.what(), names);
    }
}

Task<AssetPaths> Assets::Load(AssetNames names, ProgressCallback onProgress) {
    const AssetInfos infos = co_await LoadMetadata(std::move(names));
    // The total includes cached assets, but `bytesLoaded` does not. With 100 bytes cached and 50
    // to download, the one progress report says 50 of 150.
    double bytesTotal = 0;
    for (const auto& [name, info] : infos)
        bytesTotal += static_cast<double>(info.Size);

    AssetNames queued = GetAssetNames(infos);
    AssetPaths loaded;
    double bytesLoaded = 0;
    for (const auto& [name, info] : infos) {
        const bool wasCached = _cache.HasValidCopy(info);
        // Assets finished before the failure stay in the cache, so another `Load` does not fetch
        // them again.
        if (!wasCached && !co_await Download(info))
            throw Error(ErrorOther, "Unable to load", {name});
        // `queued` was built from `infos` in the same order, so its first name is always the
        // current asset.
        queued.erase(queued.begin());
        loaded.Set(name, AssetCache::AssetFileFullPath(name));
        if (!wasCached)
            onProgress(loaded, queued, bytesTotal, bytesLoaded += static_cast<double>(info.Size));
    }
    co_return loaded;
}

Task<AssetNames> Assets::RemoveObsoleteAssets(AssetNames spared) {
    // If the list cannot be loaded, this throws and nothing is deleted.
    std::ranges::copy(GetAssetNames(co_await LoadMetadata()), std::back_inserter(spared));
    try {
        co_return _cache.RemoveAllBut(spared);
    } catch (const std::filesystem::filesystem_error& error) {
        throw Error(ErrorOther, error.what(), {});
    }
}

// Loads that overlap take turns, or two of them could write the same file.
Task<bool> Assets::Download(AssetInfo asset) {
    while (_isDownloading)
        co_await Wait::NextFrame(GetLifetimeToken());
    // Asked again after the wait, since the download that had the turn may have been for this very
    // asset. No await may come between the end of the loop and setting the flag, or two callers
    // could both take the turn.
    if (_cache.HasValidCopy(asset))
        co_return true;
    _isDownloading = true;
    // Gives the turn back on every way out, exceptions included; otherwise the waiting downloads
    // would never proceed.
    const ScopeExit endTurn([this] { _isDownloading = false; });
    if (!co_await Transfer(asset))
        co_return false;

    std::string md5;
    try {
        // Hashing reads the whole file, so it runs off the calling thread. The task gets its own
        // copy of the path and does not touch the service.
        md5 = co_await RunOnWorker(
            [file = AssetCache::GetPartialPath(asset)] { return Hex::Encode(Hash::Md5OfFile(file)); });
    } catch (const std::runtime_error& error) {
        Out.Warning("Failed to compute checksum for {}: {}", asset.Name, error.what());
    }
    GetLifetimeToken().ThrowIfCancelled();
    // If hashing failed, the partial file stays. The next `BeginDownload` finds it at full size
    // and starts over.
    co_return !md5.empty() && _cache.FinishDownload(asset, md5);
}

// True means only that the transfer succeeded; `Download` still has to check the content.
Task<bool> Assets::Transfer(AssetInfo asset) {
    WebRequest request{.url = asset.CdnUrl,
                       .timeout = static_cast<double>(ConnectionTimeoutSeconds),
                       .stallTimeout = StallTimeout,
                       .maxSize = static_cast<std::size_t>(asset.Size),
                       .downloadTo = AssetCache::GetPartialPath(asset)};
    // Has to run before the request is sent, as it removes a partial file that cannot be
    // continued. When starting from zero, no range is asked for.
    if (const std::int64_t present = _cache.BeginDownload(asset, _enableResume); present > 0)
        request.headers.emplace_back("Range", fmt::format("bytes={}-{}", present, asset.Size));

    try {
        if (const WebResponse response = co_await Web::Send(request, GetLifetimeToken()); response.IsSuccess())
            co_return true;
    } catch (const WebError& error) {
        Out.Warning("The download of {} failed: {}", asset.Name, error.what());
    }
    // Reached after an error status as well as a `WebError`. Any other exception passes by and
    // leaves the partial file and its version, so that a later download may resume.
    _cache.DiscardDownload(asset);
    co_return false;
}

} // namespace Halyx
