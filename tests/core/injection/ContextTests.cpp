/*
 * Follows injection contexts through scene loads and teardown by the order of their log lines. The
 * global context binds a Wallet, the scene context a Shop that needs it, and a Customer in the
 * scene needs the Shop. Unbinding and destruction are separate steps: services leave the bindings
 * first, but their objects must live until the components of the old scene have been destroyed.
 */
#include "../CoreTest.h"
#include "core/injection/InjectContext.h"
#include "engine/scene/Scenes.h"

namespace {

struct Wallet : Object {};

struct Shop : Object, IUnbind {
    Inject<Wallet> wallet{this};
    void OnUnbind() override { Log::Info("shop unbound"); }
};

class GlobalTestContext : public InjectContext {
    void OnInjectStart() override {
        Log::Info("global");
        InstantiateAndBind<Wallet>();
    }
    DESCRIBE(GlobalTestContext, (InjectContext))
};

class SceneTestContext : public InjectContext {
    void OnInjectStart() override {
        Log::Info("scene");
        InstantiateAndBind<Shop>();
    }
    DESCRIBE(SceneTestContext, (InjectContext))
};

struct Customer : Component {
    Inject<Shop> shop{this};
    // Says "in time" only if both the shop and the wallet behind it still exist while the
    // component is being destroyed.
    void OnDestroy() override { Log::Info("customer left {}", shop && shop->wallet ? "in time" : "too late"); }
    DESCRIBE(Customer, (Component))
};

struct ContextTest : CoreTest {
    ContextTest() {
        TypeRegistry::Get().AddComponents<GlobalTestContext, SceneTestContext, Customer>();
        AddAssetFile("GlobalContext.xml", "<Node><GlobalTestContext/></Node>");
        AddAssetFile("scenes/Shop.xml", "<Scene><Node><SceneTestContext/></Node><Node><Customer/></Node></Scene>");
    }

    void LoadShop() { Await(Scenes::Load("Shop").done); }
};

TEST_F(ContextTest, TheGlobalContextComesFirstAndOutlivesScenes) {
    LoadShop();
    EXPECT_THAT(TakeInfos(), ElementsAre("global", "scene"));
    const Ref<Shop> shop = BindingScope::Get<Shop>();

    LoadShop();
    // There is no second "global", as that context survives the load. The shop is unbound before
    // the customer goes, yet the customer can still use it.
    EXPECT_THAT(TakeInfos(), ElementsAre("shop unbound", "customer left in time", "scene"));
    EXPECT_FALSE(shop);
    EXPECT_TRUE(BindingScope::Get<Shop>()->wallet);
}

TEST_F(ContextTest, ARestartUnbindsAtOnceButServicesLastAsLongAsTheOldScene) {
    LoadShop();
    TakeInfos();
    const Ref<Wallet> wallet = BindingScope::Get<Wallet>();

    Scenes::FindFirst<GlobalTestContext>()->DestroyNow();
    // The binding goes at once, but the wallet object stays through the following frames, since
    // the old scene's customer may still reach it through the shop.
    EXPECT_FALSE(BindingScope::Get<Wallet>());
    Step(3);
    EXPECT_TRUE(wallet);

    LoadShop();
    // The old scene is torn down before the new global context starts, which in turn comes before
    // the scene context that needs its Wallet.
    EXPECT_THAT(TakeInfos(), ElementsAre("shop unbound", "customer left in time", "global", "scene"));
    EXPECT_FALSE(wallet);
    EXPECT_EQ(Scenes::FindAll<GlobalTestContext>().size(), 1U);
}

TEST_F(ContextTest, TearsDownOnceAndReportsWhatIsMissingOnItsFirstFrame) {
    const auto context = Instantiate("<Node><SceneTestContext/></Node>")->GetComponent<Context>();
    context->DestroyNow();
    // The second call must change nothing: "shop unbound" is expected once below.
    context->DestroyNow();
    // The shop is already unbound, so this customer's field stays empty and the first frame
    // reports it.
    Instantiate("<Node><Customer/></Node>");
    Step();

    EXPECT_FALSE(context);
    EXPECT_THAT(TakeInfos(), ElementsAre("global", "scene", "shop unbound"));
    EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("Customer is missing injection")));
}

TEST_F(ContextTest, AutoBinderBindsForAsLongAsItIsThere) {
    const auto node = Instantiate(R"(<Node><Customer/>
        <AutoBinder><infos><item node="self" type="Customer" Id="first"/></infos></AutoBinder></Node>)");
    EXPECT_EQ(BindingScope::Get<Customer>("first"), node->GetComponent<Customer>());

    // The AutoBinder is written last in the node, so it is the one removed. The customer itself
    // remains; only its binding ends.
    node->GetAllComponents().back()->Remove();
    Step();
    EXPECT_FALSE(BindingScope::Get<Customer>("first"));
}

} // namespace
