/*
 * Checks two helpers of the content service. Seeding must copy the packaged catalogue and its hash
 * into the cache folder, and must not do so again while the stored version equals the
 * application's. The action of a DestroyObserver must run once, late enough that another node
 * destroyed in the same frame is gone.
 */
#include "content/addressables/AddressableCatalogFixer.h"
#include "content/addressables/AddressableService.h"
#include "content/addressables/DestroyObserver.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Content;
using AddressableCatalogFixerTest = EngineTest;

TEST_F(AddressableCatalogFixerTest, SeedsTheCacheOnceAVersionReplacingAnEarlierCopy) {
    const std::filesystem::path catalog =
        AddressableService::GetCatalogLocation() / AddressableService::GetCatalogName();
    const std::filesystem::path hash =
        AddressableService::GetCatalogLocation() / AddressableService::GetCatalogHashName();
    // A file is there but no seeding has been recorded, so its mere presence must not keep Seed
    // from replacing it.
    Files::WriteAtomically(catalog, "left by an earlier copy");

    AddressableCatalogFixer::Seed();
    EXPECT_EQ(Files::Read(catalog), AssetFiles::Read("catalog.json"));
    EXPECT_EQ(Files::Read(hash), AssetFiles::Read("catalog.hash"));
    EXPECT_EQ(System<Preferences>().GetString(AddressableCatalogFixer::CATALOG_VERSION_KEY),
              Application::Get().Version);

    // Differs from the packaged text, so a second copy would be noticed.
    Files::WriteAtomically(catalog, "changed since");
    AddressableCatalogFixer::Seed();
    EXPECT_EQ(Files::Read(catalog), "changed since") << "the same version seeds nothing";
}

using DestroyObserverTest = EngineTest;

TEST_F(DestroyObserverTest, ActsAfterEverythingDestroyedInTheSameFrame) {
    const Ref<Node> observed = Instantiate("<Node/>");
    const Ref<Node> neighbour = Instantiate("<Node/>");
    std::vector<bool> wasNeighbourGone;
    // Each call adds an entry, so the single `true` expected below also shows that the action ran
    // just once.
    observed->AddComponent<DestroyObserver>()->Init([&] { wasNeighbourGone.push_back(!neighbour); });
    // An observer without an action, which must add nothing to the list.
    Instantiate("<Node/>")->AddComponent<DestroyObserver>();
    // Destroyed before its neighbour: an action that ran at once would still find the neighbour
    // and record false.
    observed->Destroy();
    neighbour->Destroy();
    Step(2);
    EXPECT_THAT(wasNeighbourGone, testing::ElementsAre(true));
}

} // namespace
} // namespace Testing
