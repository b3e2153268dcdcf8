/*
 * Runs the service that loads assets by key against a fake backend whose downloads can be held,
 * refused or withheld. The tests follow a key from the catalogue to its bundle and asset: loads
 * wait for the start-up, callers of one key share a load, and failures are told apart by
 * exception, null and log line. Further tests cover the backend's own catalogue, which may replace
 * the one in use only if it is sound and matches its hash. The last ones cover the providers above
 * the service, which count the nodes that use a key and release it after the last one.
 */
#include "backend/HalyxException.h"
#include "content/ContentFakes.h"
#include "content/addressables/AddressableService.h"
#include "content/catalog/ContentCatalog.h"
#include "content/delivery/BundleData.h"
#include "content/providers/AddressableCharacterModelControllerProvider.h"
#include "content/providers/AddressableShopUIElementProvider.h"

namespace Testing {
namespace {

using namespace Content;
using testing::ElementsAre;
using testing::HasSubstr;
using VornGames::Framework::DiContainer;

/// An extra catalogue that the backend publishes, with a costume whose bundle it does not have.
std::map<std::string, std::string> PublishExtraCatalogue(std::string_view hash = {}, std::string name = "extras") {
    // "extras/dino" names no bundle, so it can be loaded from what is packaged.
    // "extras/unreleased" needs unreleased.zip, which is not among the returned files.
    const std::string text =
        R"({"bundles": {"unreleased": {"file": "unreleased.zip", "files": ["characters/unreleased.xml"]}},
        "entries": {"extras/unreleased": {"asset": "characters/unreleased", "bundle": "unreleased"},
                    "extras/dino": {"asset": "characters/dino"}}})";
    // Without a given hash the right one is worked out from the text; "0000" gives a catalogue
    // that does not match.
    return {{name + ".json", text}, {name + ".hash", hash.empty() ? ContentCatalog::HashOf(text) : std::string{hash}}};
}

// Builds the service by hand and leaves the start-up to each test, so that a test can change the
// settings, set up the backend or begin a load beforehand.
class AddressableServiceTest : public GameTest {
protected:
    AddressableServiceTest() {
        DiContainer& container = System<DiContainer>();
        container.BindSingle<HalyxBundleProvider>();
        _service = Make<AddressableService>(_settings.Get(), &container);
        // Bound under its interface, so that the providers which the tests instantiate through
        // Scope() work with this very service.
        Scope().Bind<IAddressableService>(Ref<IAddressableService>{_service});
    }

    void StartUp() { Await(_service->InitAsync()); }
    // The same service object goes through its shutdown and a new start-up, in this order. Tests
    // that need to look in between, or that expect the start-up to throw, make the calls
    // themselves.
    void Restart() {
        _service->BeforeDispose();
        _service->Dispose();
        StartUp();
    }
    Task<const Template*> Load(std::string key, CancellationToken token = {}) {
        return _service->LoadAsset<Template>(std::move(key), std::move(token));
    }

    FakeBackend _backend{GetDataFolder() / "downloads"};
    // The service was given this object, so what a test changes here before StartUp still counts.
    Owned<AddressableServiceSettings> _settings = Make<AddressableServiceSettings>();
    Owned<AddressableService> _service;
};

TEST_F(AddressableServiceTest, CallersOfAKeyShareOneLoadAndOneAssetUntilItIsReleased) {
    // Asked for before the start-up, when there is no catalogue yet to look the key up in.
    const Task<const Template*> early = Load("characters/dino");
    Step(3);
    EXPECT_FALSE(early.IsDone()) << "a load waits for the first start-up";
    StartUp();
    const Task<const Template*> second = Load("characters/dino");
    const Template& dino = Assets::Get<Template>("characters/dino");
    EXPECT_EQ(Await(early), &dino);
    EXPECT_EQ(Await(second), &dino);
    // Two callers and one download: the second joined the load or found its result.
    EXPECT_EQ(_backend.assets->loadTimes.size(), 1) << "the costumes bundle is fetched once";
    EXPECT_EQ(Await(_service->LoadAsset<BundleData>("characters/dino")), nullptr) << "cached as another type";

    EXPECT_TRUE(_service->IsCached("characters/dino"));
    // One release is enough although several calls loaded the key: the service does not count its
    // users, which is left to the providers.
    _service->Release("characters/dino");
    EXPECT_FALSE(_service->IsCached("characters/dino"));
    EXPECT_EQ(Await(Load("characters/dino")), &dino);
}

TEST_F(AddressableServiceTest, AKeyThatNoCatalogueHoldsFailsAfterFourAttemptsEachTime) {
    StartUp();
    // The second call makes its own four attempts, so a failure is not remembered as the result of
    // the key.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THROW(Await(Load("characters/unreleased")), InvalidKeyError);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("will retry characters/unreleased"), HasSubstr("will retry"),
                                              HasSubstr("will retry"), HasSubstr("will retry")));
    }
    EXPECT_THROW(Await(Load("../Save/player")), InvalidKeyError) << "a key is never a path";
    TakeErrors();
}

TEST_F(AddressableServiceTest, ACancelledCallerLeavesTheSharedLoadToTheOthers) {
    StartUp();
    // From here on downloads stay open until Hand() is called, which leaves time to cancel one of
    // the callers.
    _backend.assets->isHolding = true;
    const CancellationSource impatient;
    const Task<const Template*> cancelled = Load("characters/wizard", impatient.GetToken());
    // Has no token of its own to cancel, so it has to get the asset whatever the first caller
    // does.
    const Task<const Template*> patient = Load("characters/wizard");
    Step();
    impatient.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCancelled());
    _backend.assets->Hand();
    EXPECT_EQ(Await(patient), &Assets::Get<Template>("characters/wizard"));
    EXPECT_EQ(_backend.assets->loadTimes.size(), 2) << "held, then handed over: one download";
}

TEST_F(AddressableServiceTest, ARestartDuringALoadLetsTheNextLoadStartAfresh) {
    _backend.assets->isHolding = true;
    StartUp();
    const Task<const Template*> cutShort = Load("characters/robot");
    Step();
    // This call alone has to cancel the load in flight; Dispose follows only after that has been
    // checked.
    _service->BeforeDispose();
    Step();
    EXPECT_TRUE(cutShort.IsCancelled());
    _service->Dispose();
    // The old request is dropped, not answered, so the load after the restart must make one of its
    // own.
    _backend.assets->held.clear();
    _backend.assets->isHolding = false;
    StartUp();
    EXPECT_EQ(Await(Load("characters/robot")), &Assets::Get<Template>("characters/robot"));
}

TEST_F(AddressableServiceTest, ExtraCataloguesAddTheirKeysAndASpoiltOneIsReportedAndThrownAway) {
    StartUp();
    // The catalogue itself is sound; only the hash published with it is wrong.
    _backend.assets->published = PublishExtraCatalogue("0000");
    EXPECT_FALSE(Await(_service->LoadContentCatalog("extras.json", "extras.hash")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not match its hash")));
    EXPECT_EQ(_backend.assets->GetPath("extras.json"), "") << "the spoilt copy is discarded";

    _backend.assets->published = PublishExtraCatalogue();
    // Both are begun before either is awaited, so the second call meets a load that is still under
    // way.
    const Task<bool> first = _service->LoadContentCatalog("extras.json", "extras.hash");
    const Task<bool> second = _service->LoadContentCatalog("extras.json", "extras.hash");
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    // Noted after the first two calls, so that the third can be shown to make no request.
    const std::size_t requests = _backend.assets->loadTimes.size();
    EXPECT_TRUE(Await(_service->LoadContentCatalog("extras.json", "extras.hash")));
    EXPECT_EQ(_backend.assets->loadTimes.size(), requests) << "a loaded catalogue is not asked for again";
    EXPECT_EQ(Await(Load("extras/dino")), &Assets::Get<Template>("characters/dino"));

    EXPECT_FALSE(Await(_service->LoadContentCatalog("missing.json", "missing.hash")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("[ErrorAssetNotFound]"))) << "it is asked for again next time";
}

TEST_F(AddressableServiceTest, AnAssetWhoseBundleCannotBeHadIsNullAndNotCached) {
    StartUp();
    _backend.assets->published = PublishExtraCatalogue();
    ASSERT_TRUE(Await(_service->LoadContentCatalog("extras.json", "extras.hash")));
    // Counted once the catalogue is loaded, so that the difference below is made up of the
    // attempts at the bundle alone.
    const std::size_t requests = _backend.assets->loadTimes.size();
    // The key is known here, so the result is null and not the InvalidKeyError of a key that is in
    // no catalogue.
    EXPECT_EQ(Await(Load("extras/unreleased")), nullptr);
    EXPECT_EQ(_backend.assets->loadTimes.size(), requests + HalyxBundleProvider::DownloadAttempts);
    EXPECT_FALSE(_service->IsCached("extras/unreleased"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be had")));
    TakeWarnings();
}

TEST_F(AddressableServiceTest, PreloadsTheBundlesOfItsLabelsAtStartUp) {
    _settings->preloadLabels = {"costumes"};
    StartUp();
    // Gives the preloading some frames in which to finish after the start-up itself is done.
    Step(2);
    EXPECT_EQ(System<DiContainer>().Resolve<HalyxBundleProvider>()->GetSource("costumes"),
              HalyxBundleProvider::Source::Downloaded);
}

// Two references are the same only if they name their content in the same way: the single label
// "shop" differs from a list of labels, even one that contains it.
TEST(DownloadOperationReference, IsTheSameForTheSameLabelsInAnyOrderAndTheSameMergeMode) {
    using Labels = std::vector<std::string>;
    const DownloadOperationReference both{._labels = Labels{"costumes", "shop"}};
    EXPECT_TRUE(both.Same({._labels = Labels{"shop", "costumes"}}));
    // The same labels, but the mode left unset is not Intersection, so this is another operation.
    EXPECT_FALSE(both.Same({._labels = Labels{"shop", "costumes"}, ._mergeMode = MergeMode::Intersection}));
    EXPECT_FALSE(both.Same({._labels = Labels{"shop"}}));
    EXPECT_FALSE(both.Same({._label = "shop"}));
    EXPECT_TRUE(DownloadOperationReference{._label = "shop"}.Same({._label = "shop"}));
    EXPECT_FALSE(DownloadOperationReference{._assetReference = AssetReference{"characters/dino"}}.Same(
        {._assetReference = AssetReference{"characters/wizard"}}));
}

/// The backend's main catalogue, which the service asks for at each start-up.
class RemoteCatalogTest : public AddressableServiceTest {
protected:
    // Downloads go straight into the folder where the service keeps its catalogue, so a refused or
    // incomplete one touches the files of the catalogue in use. This is why the tests compare
    // those files afterwards.
    RemoteCatalogTest() {
        _settings->useRemoteCatalog = true;
        _backend.assets->folder = AddressableService::GetCatalogLocation();
        std::filesystem::create_directories(_backend.assets->folder);
    }

    void Publish(const std::string& text, std::string hash = {}) {
        // Replaces whatever was published before, so the backend offers one catalogue with one
        // hash at a time.
        _backend.assets->published = {
            {AddressableService::GetCatalogName(), text},
            {AddressableService::GetCatalogHashName(), hash.empty() ? ContentCatalog::HashOf(text) : std::move(hash)}};
    }
    /// The packaged catalogue with a key more, as a new version on the backend would have it.
    static Json WithNewKey() {
        Json catalog = ParseJson(AssetFiles::Read("catalog.json"));
        // The new key leads to a costume that exists, so loading it tells whether this catalogue
        // or the packaged one is in use.
        catalog["entries"]["spring/hero"] = {{"asset", "characters/wizard"}, {"bundle", "costumes"}};
        return catalog;
    }
    std::optional<std::string> ReadCached() const {
        return Files::Read(_backend.assets->folder / AddressableService::GetCatalogName());
    }
};

TEST_F(RemoteCatalogTest, ANewCatalogueBringsItsKeysAndAHostileOneLeavesTheOneInUse) {
    Publish(WithNewKey().dump());
    StartUp();
    const Template* wizard = &Assets::Get<Template>("characters/wizard");
    EXPECT_EQ(Await(Load("spring/hero")), wizard);
    // The text of the accepted catalogue, against which the cached file is compared after each
    // refusal.
    const std::optional<std::string> inUse = ReadCached();

    // Each of the three starts from the valid catalogue and gets one wrong path, so nothing else
    // can be the cause of the refusal.
    Json unsafeBundle = WithNewKey();
    unsafeBundle["bundles"]["costumes"]["file"] = "../../Save/player.sav";
    Json unsafeAsset = WithNewKey();
    unsafeAsset["entries"]["spring/hero"]["asset"] = "../../Save/player";
    Json unsafeFile = WithNewKey();
    unsafeFile["bundles"]["costumes"]["files"].push_back("../escape.xml");
    // An empty hash lets Publish work out the matching one, so that the content is judged and not
    // the hash. Only the last case has a wrong hash, with sound content.
    const struct {
        std::string text, hash;
        std::string_view line;
    } cases[] = {
        {"{\"bundles\": ", "", "not valid JSON"}, // cut short
        {std::string(ContentCatalog::MaxSize + 1, ' '), "", "more than"},
        {unsafeBundle.dump(), "", "unsafe file name"}, // above the cache folder
        {unsafeAsset.dump(), "", "unsafe path"},       // an asset above the game's folder
        {unsafeFile.dump(), "", "unsafe path"},        // a bundle's file that would land above it
        {WithNewKey().dump(1), "0000", "does not match its hash"},
    };
    for (const auto& [text, hash, line] : cases) {
        SCOPED_TRACE(line);
        Publish(text, hash);
        // Does not throw: a refused catalogue costs a warning, while a failed download makes the
        // start-up fail, as the next tests show. As the one in use stays, each case begins from
        // the same state.
        Restart();
        EXPECT_THAT(TakeWarnings(),
                    ElementsAre(AllOf(HasSubstr("is refused, and the one in use stays"), HasSubstr(line))));
        EXPECT_EQ(Await(Load("spring/hero")), wizard);
        EXPECT_EQ(ReadCached(), inUse) << "put back for the next start-up";
    }
}

TEST_F(RemoteCatalogTest, ADownloadCutShortBeforeTheHashLeavesTheCatalogueInUseForTheNextStartUp) {
    Publish(WithNewKey().dump());
    StartUp();
    const std::optional<std::string> inUse = ReadCached();

    // The backend's next catalogue comes down, and then its hash fails to: the files no longer match each other.
    Json next = WithNewKey();
    // The next catalogue lacks the key, so the load at the end succeeds only if the earlier
    // catalogue is still in use.
    next["entries"].erase("spring/hero");
    _backend.assets->published = {{AddressableService::GetCatalogName(), next.dump()}};
    // The catalogue can be fetched but its hash cannot, which leaves a new file beside an old
    // hash.
    _backend.assets->withheld = {AddressableService::GetCatalogHashName()};
    // Restart() is not used, as its start-up has to be expected to throw.
    _service->BeforeDispose();
    _service->Dispose();
    EXPECT_THROW(StartUp(), HalyxException<Halyx::Assets::ErrorCode>);
    TakeErrors();
    EXPECT_EQ(ReadCached(), inUse) << "put back as the start-up fails";

    // Now nothing can be fetched, so this start-up depends on what the failed one left in the
    // cache.
    _backend.assets->isRefusing = true;
    _service->BeforeDispose();
    _service->Dispose();
    EXPECT_THROW(StartUp(), HalyxException<Halyx::Assets::ErrorCode>);
    TakeErrors();
    // A warning would mean that the cached catalogue was refused; none shows that it still matches
    // its hash.
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_EQ(Await(Load("spring/hero")), &Assets::Get<Template>("characters/wizard"));
}

TEST_F(RemoteCatalogTest, ABackendThatFailsLeavesTheCatalogueInUseAndFailsTheStartUp) {
    _backend.assets->isRefusing = true;
    // Waits for a start-up that is going to fail, and must still be served from the catalogue in
    // use.
    const Task<const Template*> waiting = Load("characters/dino");
    EXPECT_THROW(StartUp(), HalyxException<Halyx::Assets::ErrorCode>);
    EXPECT_TRUE(_service->IsCatalogReady());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ErrorOther]: refused")));
    EXPECT_EQ(Await(waiting), &Assets::Get<Template>("characters/dino"));
    // The backend's catalogue never arrived, so the key that only it would have brought is
    // unknown.
    EXPECT_THROW(Await(Load("spring/hero")), InvalidKeyError);
    TakeErrors();
}

using AddressableProviderTest = AddressableServiceTest;

TEST_F(AddressableProviderTest, AKeyIsReleasedAtTheEndOfTheFrameInWhichItsLastUserIsDestroyed) {
    StartUp();
    // The provider keeps the count that the service lacks: one use for each load with a living
    // parent, taken back when that parent is destroyed.
    const Ref<AddressableProviderBase> provider = Scope().Instantiate<AddressableProviderBase>();
    const Ref<Node> first = Instantiate("<Node/>");
    const Ref<Node> second = Instantiate("<Node/>");
    for (const Ref<Node>& parent : {first, second})
        EXPECT_NE(Await(provider->LoadAsync<Template>("characters/dino", parent, {}, false, 5)), nullptr);
    // Two parents use the one cached asset, so it must outlive the first of them.
    EXPECT_EQ(provider->GetUseCount("characters/dino"), 2);

    first->Destroy();
    // The release does not come at once but as the frame ends, so frames have to pass before the
    // count is read.
    Step(2);
    EXPECT_EQ(provider->GetUseCount("characters/dino"), 1);
    EXPECT_TRUE(_service->IsCached("characters/dino"));
    second->Destroy();
    Step(2);
    EXPECT_EQ(provider->GetUseCount("characters/dino"), 0);
    EXPECT_FALSE(_service->IsCached("characters/dino"));

    // Neither a load for a parent that is gone by then, nor one that is kept for good, is counted.
    _backend.assets->isHolding = true;
    // The parent is destroyed while its load is held. The caller still gets the asset, but with no
    // node left to watch, a counted use could not be taken back.
    const Ref<Node> gone = Instantiate("<Node/>");
    const Task<const Template*> late = provider->LoadAsync<Template>("characters/dino", gone, {}, false, 5);
    gone->Destroy();
    Step(2);
    _backend.assets->Hand();
    EXPECT_NE(Await(late), nullptr);
    // The `true` asks for the asset to be kept for good, so no use is counted that a node would
    // later give back.
    EXPECT_NE(Await(provider->LoadAsync<Template>("characters/dino", second, {}, true, 5)), nullptr);
    EXPECT_EQ(provider->GetUseCount("characters/dino"), 0);
}

TEST_F(AddressableProviderTest, ALoadThatTakesTooLongGivesNullAndGoesOnByItself) {
    StartUp();
    _backend.assets->isHolding = true;
    const Ref<AddressableProviderBase> provider = Scope().Instantiate<AddressableProviderBase>();
    // The last argument is the time limit. The download is held beyond it, so the caller gets
    // null.
    EXPECT_EQ(Await(provider->LoadAsync<Template>("characters/astronaut", Instantiate("<Node/>"), {}, false, 1)),
              nullptr);
    _backend.assets->Hand();
    Step();
    // The shared load was not cancelled by the limit: it ends in the cache, without counting a use
    // for the caller that gave up.
    EXPECT_TRUE(_service->IsCached("characters/astronaut"));
    EXPECT_EQ(provider->GetUseCount("characters/astronaut"), 0);
}

TEST_F(AddressableProviderTest, ACharacterGivesWayToTheDefaultWhenMissingOrLate) {
    StartUp();
    const auto provider = Scope().Instantiate<AddressableCharacterModelControllerProvider>();
    // Has no parent and keeps what it loads for good, with a short limit so that the held download
    // below runs into it.
    const auto load = [&](std::string key, std::string defaultKey) {
        return Await(provider->LoadAsync(std::move(key), std::move(defaultKey), nullptr, {}, true, 1));
    };
    // No catalogue knows the first key, so the default is loaded in its place with a warning.
    EXPECT_EQ(load("characters/unreleased", "characters/rookie"), &Assets::Get<Template>("characters/rookie"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("default one stands in")));
    // The default is missing as well, and then the result is null and not an exception.
    EXPECT_EQ(load("characters/unreleased", "characters/unreleased"), nullptr);
    TakeErrors();

    // The costume's bundle is held up: the packaged default stands in, having no bundle to wait for.
    _backend.assets->isHolding = true;
    EXPECT_EQ(load("characters/robot", "characters/rookie"), &Assets::Get<Template>("characters/rookie"));
    _backend.assets->Hand();
    // The default was given for that one call only: once the bundle has arrived, the same request
    // gives the costume itself.
    EXPECT_EQ(load("characters/robot", "characters/rookie"), &Assets::Get<Template>("characters/robot"));
}

TEST_F(AddressableProviderTest, ShopElementsWaitForTheShopsCatalogueWhichIsAskedForAgainAfterAFailure) {
    StartUp();
    const auto provider = Scope().Instantiate<AddressableShopUIElementProvider>();
    const Ref<Node> shop = Instantiate("<Node/>");
    // Returns the task without awaiting it, so that each check below can await a load of its own.
    const auto load = [&] { return provider->LoadAsync("extras/dino", shop, {}, false, 5); };
    _backend.assets->withheld = {"shop_bundles_catalog.json"};
    // The missing catalogue reaches the caller as a cancellation, and the reason stands in the two
    // warnings.
    EXPECT_THROW(Await(load()), OperationCancelled);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("[ErrorAssetNotFound]"),
                                            HasSubstr("Failed to load content catalog shop_bundles_catalog")));

    _backend.assets->withheld.clear();
    // The same content as the other extra catalogue, under the name that the shop's provider asks
    // for.
    _backend.assets->published = PublishExtraCatalogue({}, "shop_bundles_catalog");
    EXPECT_EQ(Await(load()), &Assets::Get<Template>("characters/dino"));
    // The load that failed earlier had the same parent but left no use behind, so the count is 1
    // and not 2.
    EXPECT_EQ(provider->GetUseCount("extras/dino"), 1);
}

} // namespace
} // namespace Testing
