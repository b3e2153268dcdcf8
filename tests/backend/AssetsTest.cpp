/*
 * Checks how the assets service lists, downloads, resumes, verifies and sweeps files, against a
 * backend that serves a folder on disk. The fixture writes three files there, points the backend
 * at the folder and only then starts the service. Tests compare the files in the cache folder with
 * the published bytes and count requests to prove that nothing is fetched twice. Forced faults
 * replace single answers for the list or for a file.
 */
#include "HostileAnswers.h"
#include "backend/assets/HalyxAssets.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace VornGames::Framework::VornHalyx;
using enum Halyx::Assets::ErrorCode;
using testing::ElementsAre;

class AssetsTest : public Testing::BackendServicesTest {
protected:
    AssetsTest() {
        // One name has a folder and a space, so escaping in URLs and the creation of subfolders
        // are covered by the ordinary cases.
        for (const char* name : {"a.zip", "b c/b.zip", "c.zip"})
            Files::WriteAtomically(published / name, bytes);
        backend.EditContent([&](Content& content) { content.downloadsFolder = published; });
        StartUp();
    }

    void StartUp() {
        LogIn();
        Start<HalyxAssets>();
        Step(4);
    }

    Ref<HalyxAssets> Service() const { return Get<HalyxAssets>(); }
    CloudData Load(Halyx::AssetNames names) { return Await(Service()->Load(std::move(names))); }

    // The two halves differ, so a download resumed at a wrong offset gives wrong content and not
    // just a wrong length.
    const std::string bytes = std::string(400, 'a') + std::string(600, 'b');
    const std::filesystem::path published = GetDataFolder() / "published";
    const std::filesystem::path cache = GetDataFolder() / "Halyx/assets_service";
};

TEST_F(AssetsTest, DownloadsWhatIsMissingOrHasChangedAndOnlyOnce) {
    EXPECT_THAT(Service()->GetNames(), ElementsAre("a.zip", "b c/b.zip", "c.zip"));
    // Two loads of the same file at once must share one download, which the request count at the
    // end confirms.
    Await(WhenAll(std::vector{Service()->Load({"a.zip"}), Service()->Load({"a.zip"})}));

    std::vector<double> shares;
    // Scales the progress to the three files, so a report with a third loaded records 1.
    const auto onProgress = [&](auto&, auto&, double total, double loaded) { shares.push_back(3 * loaded / total); };
    const CloudData all = Await(Service()->LoadAll({Owner::Process(), onProgress}));
    EXPECT_THAT(shares, ElementsAre(1, 2));
    EXPECT_EQ(Files::Read(all.AssetsLoaded.At("b c/b.zip")), bytes);

    Relaunch();
    // The path of a cached file is known before the service starts, whereas a load is turned down
    // until then.
    EXPECT_EQ(Service()->GetPath("c.zip"), cache / "c.zip");
    EXPECT_EQ(Load({}).ErrorMessage, "Assets service not ready yet!");
    StartUp();
    // Has the same length as the old content, so the size alone cannot reveal the change.
    Files::WriteAtomically(published / "c.zip", std::string(1000, 'c'));
    // The result follows the order of the request, although a.zip sorts before c.zip.
    EXPECT_EQ(Load({"c.zip", "a.zip"}).AssetsLoaded.begin()->first, "c.zip");
    EXPECT_EQ(Files::Read(cache / "c.zip"), std::string(1000, 'c'));
    // One request each for a.zip and b.zip, and two for c.zip, whose content changed.
    EXPECT_EQ(CountRequests("/files/"), 4u);
}

TEST_F(AssetsTest, AnInterruptedDownloadResumes) {
    // Lets a download hang after 400 of its 1000 bytes, ends the services in the given way and
    // starts them again. The abandoned task must end as cancelled, while the partial file remains
    // for the next load.
    const auto interrupt = [&](const std::string& name, auto how) {
        backend.Force({.path = "/files/", .times = 1, .stallAfter = 400});
        const auto load = Service()->Load({name});
        RunFor(1);
        how();
        StartUp();
        EXPECT_TRUE(load.IsCancelled());
    };
    interrupt("a.zip", [&] { DisposeServices(); });
    interrupt("c.zip", [&] { Relaunch(); });

    // For c.zip the backend sends the whole file despite the range, so the client must not append
    // it to the 400 bytes it has.
    backend.Force({.path = "/files/c", .ignoreRange = true});
    for (const std::string name : {"a.zip", "c.zip"}) {
        EXPECT_FALSE(Load({name}).ErrorCode);
        EXPECT_EQ(backend.GetRequests("/files/").back().GetHeader("range"), "bytes=400-1000");
        EXPECT_EQ(Files::Read(cache / name), bytes);
    }
}

TEST_F(AssetsTest, ABadDownloadIsRefusedAndEndsTheLoad) {
    // Wrong content of the right length, content that is too long, a server error, and a transfer
    // that stops after five bytes.
    for (const Fault& fault : {Fault{.body = std::string(1000, 'x')}, Fault{.body = bytes + "more"},
                               Fault{.status = 500}, Fault{.stallAfter = 5}}) {
        // These faults have no limit on their number of uses, so the previous one has to go first.
        backend.ClearFaults();
        Fault onSecond = fault;
        onSecond.path = "b.zip";
        backend.Force(onSecond);
        // The time limit leaves room for the stalled transfer to be given up.
        const CloudData data = Await(Service()->LoadAll(), 31);
        EXPECT_EQ(data.ErrorMessage, "Unable to load");
        EXPECT_THAT(data.AssetsMissing, ElementsAre("b c/b.zip"));
        // Nothing of the refused file may stay behind, not even the five bytes of the stalled one.
        EXPECT_TRUE(std::filesystem::is_empty(cache / "b c"));
    }
    EXPECT_NE(Service()->GetPath("a.zip"), "");
    // The load ended at the second file, so c.zip was never fetched.
    EXPECT_EQ(Service()->GetPath("c.zip"), "");

    const CloudData unknown = Load({"c.zip", "none"});
    EXPECT_EQ(unknown.ErrorCode, ErrorAssetNotFound);
    EXPECT_THAT(unknown.AssetsMissing, ElementsAre("none"));
}

TEST_F(AssetsTest, NoListLeadsOutOfTheFolderOrSpoilsTheOneWeHave) {
    auto faults = Testing::MakeHostileAnswers("/apdrive");
    // Names no path, so it applies to whichever request comes next.
    faults.push_back({.times = 1, .status = 404, .body = "{}"});
    // Each name makes a list that is valid JSON but has to be refused: an entry must not lead to a
    // parent folder or an absolute path.
    for (const std::string name : {"", "../registry.key", "/tmp/x", "asset_checksums.bin"})
        faults.push_back({.times = 1, .body = R"({"assets": [{"name": ")" + name + R"("}]})"});
    for (const Fault& fault : faults) {
        backend.Force(fault);
        EXPECT_FALSE(Await(Service()->LoadMetaData()));
        RunFor(2);
    }
    EXPECT_EQ(Service()->GetNames().size(), 3u);
    EXPECT_EQ(Service()->GetPath("../registry.key"), "");

    // The entry has a plain name, but its URL points to a local file, so the load has to fail.
    backend.Force({.times = 1, .body = R"({"assets": [{"name": "a", "url": "file:///etc/passwd", "size": 9}]})"});
    EXPECT_EQ(Load({}).ErrorCode, ErrorOther);
}

TEST_F(AssetsTest, AFileListedTwiceKeepsItsFirstEntryAndOnlyWhatWasAskedForIsFetched) {
    // Hides the fixture's folder of the same name. The entries are copied into JSON before a load
    // can replace the list.
    const Halyx::AssetInfos& published = Service()->GetMetaData();
    Json assets = Json::array();
    for (const char* name : {"a.zip", "a.zip", "c.zip"}) {
        const Halyx::AssetInfo& info = published.At(name);
        assets.push_back({{"name", info.Name}, {"hash", info.Hash}, {"url", info.CdnUrl}, {"size", info.Size}});
    }
    // Makes the second entry for a.zip differ. If it replaced the first, the downloaded bytes
    // would not match its hash.
    assets[1]["hash"] = "00000000000000000000000000000000";
    backend.Force({.path = "/apdrive", .times = 1, .body = Json{{"assets", assets}}.dump()});

    const CloudData data = Load({"a.zip"});
    EXPECT_FALSE(data.ErrorCode) << data.ErrorMessage;
    ASSERT_EQ(data.AssetsLoaded.size(), 1u);
    EXPECT_EQ(data.AssetsLoaded.begin()->first, "a.zip");
    EXPECT_EQ(Files::Read(cache / "a.zip"), bytes);
    EXPECT_FALSE(std::filesystem::exists(cache / "c.zip"));
    EXPECT_EQ(CountRequests("/files/"), 1u);
    // The other warning counts c.zip alone: it was listed but not requested, and it is not
    // downloaded.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("a.zip is listed twice; its first entry stays"),
                                            testing::HasSubstr("1 assets that were not asked for")));
}

TEST_F(AssetsTest, ANewVersionSweepsOnceAndSparesItsCatalogue) {
    Load({"a.zip"});
    for (const char* name :
         {"old.zip", "c.zip.tmp", "catalog_default_1.json", "catalog_default_2.json", "catalog_default_2.hash"})
        Files::WriteAtomically(cache / name, "x");
    // The application version has not changed, so there is no sweep, even with stray files
    // present.
    EXPECT_TRUE(Await(Service()->RemoveObsoleteAssets()).empty());
    Application::Get().Version = "2";
    backend.Force({.path = "/apdrive", .times = 1, .status = 503});
    // Without a list the sweep fails and must not count as done, since the next call still has to
    // remove the files.
    EXPECT_THROW(Await(Service()->RemoveObsoleteAssets()), Halyx::Assets::Error);
    RunFor(2);
    // Of the catalogues only the older one goes, and c.zip.tmp stays because c.zip is still
    // listed.
    EXPECT_THAT(Await(Service()->RemoveObsoleteAssets()), ElementsAre("catalog_default_1.json", "old.zip"));
    EXPECT_TRUE(Await(Service()->RemoveObsoleteAssets()).empty());
    EXPECT_FALSE(std::filesystem::exists(cache / "old.zip"));
}

} // namespace
