/*
 * Runs BundleService against a fake session and a fake asset provider and checks where a bundle
 * comes from: a download, the cached copy or the files packaged with the game. The fixture hangs
 * both fakes on a RecordingGateway, binds that in the system container and then makes the service.
 * The tests flip switches on the fakes and read back GetSource, the times of the provider's loads
 * and the warnings. Disposing of the service between loads makes it look for the bundle afresh,
 * while the cache folder on disk stays as it was.
 */
#include "backend/assets/IAssetsProvider.h"
#include "backend/session/ISessionProvider.h"
#include "content/delivery/BundleService.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/storage/Files.h"
#include "game_support/GameTest.h"

namespace Testing {
namespace {

using namespace Content;
using namespace VornGames::Framework::VornHalyx;
using testing::ElementsAre;
using testing::HasSubstr;
using VornGames::Framework::DiContainer;
using VornGames::Framework::IVornFrameworkGateway;

struct FakeSession : Object, ISessionProvider {
    // Drives readiness and reachability together, so false stands for being wholly offline.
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

/// Publishes what the build packed, into a cache folder of its own, and downloads only what is not cached yet.
struct FakeAssets : Object, IAssetsProvider {
    std::filesystem::path folder;
    bool isRefusing = false;
    std::vector<double> loadTimes;

    bool IsReady() const override { return true; }
    bool IsMetaDataFetched() const override { return true; }
    const Halyx::AssetInfos& GetMetaData() override { return infos; }
    Halyx::AssetNames GetNames() override { return {}; }
    // An empty path means not cached. Only existence on disk counts, so a spoilt file is still
    // reported as cached.
    std::string GetPath(std::string_view name) const override {
        return std::filesystem::exists(folder / name) ? (folder / name).string() : "";
    }
    Task<CloudData> Load(Halyx::AssetNames names, Halyx::Assets::ProgressCallback, CancellationToken) override {
        // Noted before the refusal, so refused tries count too and the pauses between them can be
        // measured.
        loadTimes.push_back(Time::GetTime());
        if (isRefusing)
            return Task<CloudData>::Completed(
                {.ErrorCode = Halyx::Assets::ErrorCode::ErrorOther, .ErrorMessage = "refused"});
        const auto published = AssetFiles::GetInstallFolder() / "generated/downloads" / names.at(0);
        // A file already there is left alone, even a spoilt one: the service has to get rid of a
        // bad copy before it asks again, or it would get the same one back.
        if (!std::filesystem::exists(folder / names.at(0)))
            Files::WriteAtomically(folder / names.at(0), Files::Read(published).value());
        return Task<CloudData>::Completed({});
    }
    Task<bool> LoadMetaData(CancellationToken) override { return Task<bool>::Completed(true); }
    Task<Halyx::AssetNames> RemoveObsoleteAssets() override { return Task<Halyx::AssetNames>::Completed({}); }

    Halyx::AssetInfos infos;
};

class BundleServiceTest : public GameTest {
protected:
    BundleServiceTest() {
        _assets->folder = GetDataFolder() / "downloads";
        _gateway->Services.Session = _session;
        _gateway->Services.Assets = _assets;
        System<DiContainer>().BindInstance<RecordingGateway, IVornFrameworkGateway>(std::move(_ownedGateway));
        _service = Make<BundleService>(&System<DiContainer>());
    }

    /// Starts up, which fetches the bundles that are preloaded.
    void StartUp() { Await(_service->InitAsync()); }

    bool Load(std::string name = "costumes") { return Await(_service->LoadBundle(std::move(name))); }

    Owned<FakeSession> _session = Make<FakeSession>();
    Owned<FakeAssets> _assets = Make<FakeAssets>();
    Owned<RecordingGateway> _ownedGateway = Make<RecordingGateway>();
    // Still reaches the gateway once the constructor has moved its ownership into the container.
    // Must be declared after _ownedGateway, from which it is initialised.
    Ref<RecordingGateway> _gateway = _ownedGateway;
    Owned<BundleService> _service;
};

TEST_F(BundleServiceTest, DownloadsOnceThenUsesTheCacheAndFetchesASpoiltCopyAgain) {
    StartUp();
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), BundleService::Source::Downloaded);
    const std::string cached = _assets->GetPath("costumes.zip");
    ASSERT_FALSE(cached.empty());

    _service->Dispose();
    _session->isUp = false;
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), BundleService::Source::Cache);
    EXPECT_EQ(_assets->loadTimes.size(), 1);

    _service->Dispose();
    _session->isUp = true;
    Files::WriteAtomically(cached, "not a zip");
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), BundleService::Source::Downloaded);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be read")));
    // A zip archive starts with the letters PK, so the text written above has been replaced by a
    // real download.
    EXPECT_TRUE(Files::Read(cached).value().starts_with("PK"));
}

TEST_F(BundleServiceTest, GivesUpOnTheBackendAfterAFewPausedTriesAndKeepsThePackagedFiles) {
    _assets->isRefusing = true;
    StartUp();
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), BundleService::Source::Packaged);
    ASSERT_EQ(_assets->loadTimes.size(), BundleService::DownloadAttempts);
    // The pauses lie between the tries, one fewer than there are tries: 3 tries with pauses of 2
    // seconds would span 4 seconds.
    EXPECT_NEAR(_assets->loadTimes.back() - _assets->loadTimes.front(),
                (BundleService::DownloadAttempts - 1) * BundleService::RetryPause, 0.1);

    // A failure is not kept: the next load asks again.
    _assets->isRefusing = false;
    _service->Dispose();
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), BundleService::Source::Downloaded);
}

TEST_F(BundleServiceTest, RefusesNamesThatAreNotInTheCatalogue) {
    // Keeps start-up from downloading its preloaded bundles, which would otherwise show up in
    // loadTimes.
    _session->isUp = false;
    StartUp();
    // A path that climbs out, a file name in place of the bundle's name, and no name at all: one
    // warning each.
    for (const char* name : {"../Save/player", "costumes.zip", ""})
        EXPECT_FALSE(Load(name)) << name;
    EXPECT_EQ(TakeWarnings().size(), 3);
    EXPECT_TRUE(_assets->loadTimes.empty());
}

} // namespace
} // namespace Testing
