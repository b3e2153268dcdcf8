/*
 * Tests HalyxBundleProvider by itself: each load describes the bundle by hand, without a
 * catalogue, and the fakes behind the gateway decide whether it is downloaded, found in the cache
 * or taken from the packaged files.
 */
#include "content/ContentFakes.h"
#include "content/delivery/HalyxBundleProvider.h"

namespace Testing {
namespace {

using namespace Content;
using testing::ElementsAre;
using testing::HasSubstr;
using VornGames::Framework::DiContainer;

class HalyxBundleProviderTest : public GameTest {
protected:
    HalyxBundleProviderTest() { _service = Make<HalyxBundleProvider>(&System<DiContainer>()); }

    // The packaged file decides whether the game's own files can stand in for the download: the
    // default one ships with the game, so a load with it succeeds even when the backend refuses.
    bool Load(std::string packagedFile = "characters/dino.xml") {
        return Await(_service->Provide("costumes", {.file = "costumes.zip", .files = {std::move(packagedFile)}}));
    }

    // Being a member, it has bound its gateway before the constructor's body makes the provider.
    FakeBackend _backend{GetDataFolder() / "downloads"};
    Owned<HalyxBundleProvider> _service;
};

TEST_F(HalyxBundleProviderTest, DownloadsOnceThenUsesTheCacheAndFetchesASpoiltCopyAgain) {
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), HalyxBundleProvider::Source::Downloaded);
    const std::string cached = _backend.assets->GetPath("costumes.zip");
    ASSERT_FALSE(cached.empty());

    // Lets go of the loaded bundle but leaves the zip in the cache folder, which is all that an
    // offline load can use.
    _service->ReleaseAll();
    _backend.session->isUp = false;
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), HalyxBundleProvider::Source::Cache);
    EXPECT_EQ(_backend.assets->loadTimes.size(), 1);

    _service->ReleaseAll();
    _backend.session->isUp = true;
    Files::WriteAtomically(cached, "not a zip");
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), HalyxBundleProvider::Source::Downloaded);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_TRUE(Files::Read(cached).value().starts_with("PK"));
}

TEST_F(HalyxBundleProviderTest, GivesUpOnTheBackendAfterAFewPausedTriesAndKeepsThePackagedFiles) {
    _backend.assets->isRefusing = true;
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), HalyxBundleProvider::Source::Packaged);
    // Has to be an ASSERT: front and back below need at least one entry.
    ASSERT_EQ(_backend.assets->loadTimes.size(), HalyxBundleProvider::DownloadAttempts);
    EXPECT_NEAR(_backend.assets->loadTimes.back() - _backend.assets->loadTimes.front(),
                (HalyxBundleProvider::DownloadAttempts - 1) * HalyxBundleProvider::RetryPause, 0.1);

    // Without a packaged copy either, there is nothing to fall back on.
    _service->ReleaseAll();
    // The backend still refuses and this file is not packaged, so the load fails with an error.
    EXPECT_FALSE(Load("characters/unreleased.xml"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be had")));

    // A failure is not kept: the next load asks again.
    _backend.assets->isRefusing = false;
    _service->ReleaseAll();
    EXPECT_TRUE(Load());
    EXPECT_EQ(_service->GetSource("costumes"), HalyxBundleProvider::Source::Downloaded);
}

} // namespace
} // namespace Testing
