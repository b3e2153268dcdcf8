/*
 * Checks when an injected component gets its fields, its Awake and its OnReady, depending on how
 * it was made: instantiated from a template, built apart and adopted, or added by code. The till
 * logs each call, and the tests compare the drained log, so both the calls and their order count.
 * The fixture binds a wallet before the test body runs.
 */
#include "../CoreTest.h"
#include "core/injection/BindingScope.h"
#include "engine/scene/Scenes.h"

namespace {

struct Wallet : Object {};

/// Says what it had at each step, and who it is.
struct Till : Component, IInjectionReady {
    Inject<Wallet> wallet{this};
    std::string label;

    // The wallet is looked at during the call, so the line records whether injection came before
    // waking.
    void Awake() override { Log::Info("{} wakes {}", label, wallet ? "with its wallet" : "empty-handed"); }
    void OnReady() override { Log::Info("{} is ready", label); }

    DESCRIBE(Till, (Component), label)
};

struct MadeComponentsTest : CoreTest {
    MadeComponentsTest() {
        TypeRegistry::Get().AddComponents<Till>();
        AddAssetFile("Shop.xml", R"(<Node><Till label="counter"/>
            <Node id="back" active="false"><Till label="back"/></Node></Node>)");
        scope.InstantiateAndBind<Wallet>();
    }

    BindingScope scope;
};

TEST_F(MadeComponentsTest, ATemplateIsInjectedBeforeItWakesAndReadyAfterEachAwake) {
    const Ref<Node> shop = Assets::Get<Template>("Shop").Instantiate();
    // The back room sleeps, but whoever instantiated it may use it: it is ready all the same.
    EXPECT_THAT(TakeInfos(), ElementsAre("counter wakes with its wallet", "counter is ready", "back is ready"));

    // No second "is ready" follows: that call was made at Instantiate, before this till woke.
    shop->Find("back")->SetActive(true);
    EXPECT_THAT(TakeInfos(), ElementsAre("back wakes with its wallet"));
}

TEST_F(MadeComponentsTest, ATemplateBuiltApartIsInjectedAsItFirstWakes) {
    Owned<Node> built = Assets::Get<Template>("Shop").Build();
    const Ref<Till> counter = built->GetComponent<Till>();
    EXPECT_FALSE(counter->wallet);

    Scenes::GetActive().GetTop().Adopt(std::move(built));
    // The inactive back till logs nothing here, unlike after Instantiate.
    EXPECT_THAT(TakeInfos(), ElementsAre("counter wakes with its wallet", "counter is ready"));
}

TEST_F(MadeComponentsTest, ACodeMadeComponentIsLeftToWhoeverMadeIt) {
    const Ref<Till> till = Node::Create("Till")->AddComponent<Till>();
    EXPECT_FALSE(till->wallet);
    // The label is empty, so the line begins with a space.
    EXPECT_THAT(TakeInfos(), ElementsAre(" wakes empty-handed"));
    EXPECT_TRUE(InjectionContainer::GetInjector().HasResolvedAll());
}

TEST_F(MadeComponentsTest, AReadyThatWaitsForAFieldComesWhenItIsBound) {
    scope.UnbindAll();
    const Ref<Node> shop = Assets::Get<Template>("Shop").Instantiate();
    EXPECT_THAT(TakeInfos(), ElementsAre("counter wakes empty-handed"));

    scope.InstantiateAndBind<Wallet>();
    // Binding fills the waiting fields and releases both calls, back first.
    EXPECT_THAT(TakeInfos(), ElementsAre("back is ready", "counter is ready"));
}

} // namespace
