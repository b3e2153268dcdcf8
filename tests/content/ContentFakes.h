#pragma once

#include "backend/assets/IAssetsProvider.h"
#include "backend/session/ISessionProvider.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/storage/Files.h"
#include "framework/container/DiContainer.h"
#include "game_support/GameTest.h"

namespace Testing {

using namespace VornGames::Framework::VornHalyx;

struct FakeSession : Object, ISessionProvider {
    bool isUp = true;

    bool IsReady() const override { return isUp; }
    Ref<ISessionAdapter> Get() const override { return nullptr; }
    Task<Ref<ISessionAdapter>> GetAsync() override { return Task<Ref<ISessionAdapter>>::Completed(nullptr); }
    Task<> RetryLogin(bool, bool) override { return Task<>::Completed(); }
    std::string GetHalyxAccountId() const override { return ""; }
    bool IsPlayerBanned() const override { return false; }
    UtcTime GetBannedUntil() const override { return {}; }
    bool HasInternetReachability() const override { return isUp; }
};

/// Publishes what the build packed, and `published` besides, into a cache folder of its own, and downloads only what
/// is not cached yet.
struct FakeAssets : Object, IAssetsProvider {
    std::filesystem::path folder;
    bool isRefusing = false;
    std::map<std::string, std::string> published;
    /// Not found, though the build published them or a copy is cached.
    std::set<std::string> withheld;
    /// While set, a load waits until `Hand` is called.
    bool isHolding = false;
    std::vector<std::pair<Halyx::AssetNames, TaskSource<CloudData>>> held;
    std::vector<double> loadTimes;

    bool IsReady() const override { return true; }
    bool IsMetaDataFetched() const override { return true; }
    const Halyx::AssetInfos& GetMetaData() override { return infos; }
    Halyx::AssetNames GetNames() override { return {}; }
    std::string GetPath(std::string_view name) const override {
        return std::filesystem::exists(folder / name) ? (folder / name).string() : "";
    }
    Task<CloudData> Load(Halyx::AssetNames names, Halyx::Assets::ProgressCallback, CancellationToken) override {
        loadTimes.push_back(Time::GetTime());
        if (isHolding) {
            held.emplace_back(std::move(names), TaskSource<CloudData>{});
            return held.back().second.GetTask();
        }
        if (isRefusing)
            return Task<CloudData>::Completed(
                {.ErrorCode = Halyx::Assets::ErrorCode::ErrorOther, .ErrorMessage = "refused"});
        for (const std::string& name : names) {
            // A file published anew replaces its cached copy, as a new version does.
            if (const auto extra = published.find(name); extra != published.end()) {
                if (Files::Read(folder / name) != extra->second)
                    Files::WriteAtomically(folder / name, extra->second);
                continue;
            }
            if (withheld.contains(name))
                return Task<CloudData>::Completed(
                    {.ErrorCode = Halyx::Assets::ErrorCode::ErrorAssetNotFound, .ErrorMessage = "not found"});
            if (std::filesystem::exists(folder / name))
                continue;
            if (const auto file = Files::Read(AssetFiles::GetInstallFolder() / "generated/downloads" / name))
                Files::WriteAtomically(folder / name, *file);
            else
                return Task<CloudData>::Completed(
                    {.ErrorCode = Halyx::Assets::ErrorCode::ErrorAssetNotFound, .ErrorMessage = "not found"});
        }
        return Task<CloudData>::Completed({});
    }
    /// Lets the held loads go through.
    void Hand() {
        isHolding = false;
        for (auto& [names, source] : std::exchange(held, {}))
            source.Complete(Load(names, {}, {}).GetResult());
    }
    Task<bool> LoadMetaData(CancellationToken) override { return Task<bool>::Completed(true); }
    Task<Halyx::AssetNames> RemoveObsoleteAssets() override { return Task<Halyx::AssetNames>::Completed({}); }

    Halyx::AssetInfos infos;
};

/// A gateway with a fake session and asset service, bound in the framework's container where content code finds it.
struct FakeBackend {
    explicit FakeBackend(std::filesystem::path downloads) {
        Owned<RecordingGateway> owned = Make<RecordingGateway>();
        gateway = owned;
        assets->folder = std::move(downloads);
        gateway->Services.Session = session;
        gateway->Services.Assets = assets;
        System<VornGames::Framework::DiContainer>()
            .BindInstance<RecordingGateway, VornGames::Framework::IVornFrameworkGateway>(std::move(owned));
    }

    Owned<FakeSession> session = Make<FakeSession>();
    Owned<FakeAssets> assets = Make<FakeAssets>();
    Ref<RecordingGateway> gateway;
};

} // namespace Testing
