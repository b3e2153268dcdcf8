/*
 * Checks the order of component hooks, the lifetime of nodes and references, scene loading, and
 * world poses. Probe and Updater write each hook they receive into one shared trace, and TakeTrace
 * hands it over and empties it. Tests therefore call TakeTrace before the part they examine, to
 * drop the lines from their own setup. Destruction and scene changes are mostly deferred, so Step
 * marks the point where they take effect.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A single instance reached through System, so components from any scene write into the same list
// in the order their hooks run.
struct Trace : Object {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeTrace() {
    return std::exchange(System<Trace>().lines, {});
}

class Probe : public Component {
public:
    Ref<Probe> partner;
    // Lets a test act in the middle of a deactivation. It is empty by default, so it can be called
    // without a check.
    std::function<void()> onDisable = [] {};

private:
    void Note(const char* hook) const { System<Trace>().lines.push_back(GetNode().name + " " + hook); }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override {
        Note("disable");
        onDisable();
    }
    // Testing the reference here shows whether the partner still counts as alive while this
    // component is being destroyed.
    void OnDestroy() override { Note(partner ? "destroy with partner" : "destroy"); }

    DESCRIBE(Probe, (Component))
};

class Updater : public Component {
    void Start() override { System<Trace>().lines.emplace_back("start"); }
    void FixedUpdate() override { System<Trace>().lines.emplace_back("fixed"); }
    void Update() override { System<Trace>().lines.emplace_back("update"); }
    void LateUpdate() override { System<Trace>().lines.emplace_back("late"); }
};

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() {
        // Must come before a scene is loaded, since the scene files below name Probe as an
        // element.
        TypeRegistry::Get().AddComponents<Probe>();
        AddAssetFile("scenes/A.xml", R"(<Scene><Node id="a"><Probe/></Node></Scene>)");
        AddAssetFile("scenes/B.xml", R"(<Scene><Node id="b"><Probe/></Node></Scene>)");
    }

    static Ref<Probe> MakeProbe(std::string name, const Ref<Node>& parent = nullptr) {
        return Node::Create(std::move(name), parent)->AddComponent<Probe>();
    }
};

TEST_F(SceneTest, UpdateHooksRunInOrderAndOnlyWhileEnabled) {
    // A frame of 1/60 s holds two fixed steps of 0.008 s. The remainder of about 0.0007 s stays
    // too small over three frames to add a third step.
    Time::SetFixedDeltaTime(0.008f);
    const Ref<Updater> updater = Node::Create("node")->AddComponent<Updater>();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "fixed", "fixed", "update", "late"));
    updater->SetEnabled(false);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre());
    updater->SetEnabled(true);
    Step();
    // No second "start": it runs once in a component's life, not each time it is enabled.
    EXPECT_THAT(TakeTrace(), ElementsAre("fixed", "fixed", "update", "late"));
}

TEST_F(SceneTest, HooksFollowTheActivityOfAncestors) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    const Ref<Probe> child = MakeProbe("child", parent);
    EXPECT_THAT(TakeTrace(), ElementsAre());
    parent->SetActive(true);
    parent->SetActive(false);
    // Leaving the inactive parent enables the child again, without another awake.
    child->GetNode().SetParent(nullptr);
    EXPECT_THAT(TakeTrace(), ElementsAre("child awake", "child enable", "child disable", "child enable"));
}

TEST_F(SceneTest, ABatchRunsAllItsHooksBeforeAnyRefTurnsFalse) {
    const Ref<Probe> first = MakeProbe("first");
    const Ref<Probe> second = MakeProbe("second");
    second->partner = first;
    TakeTrace();
    first->GetNode().Destroy();
    second->GetNode().Destroy();
    // Destroying a node twice must not run its hooks twice.
    second->GetNode().Destroy();
    EXPECT_TRUE(first);
    Step();
    // All the disable hooks come before the first destroy hook. The second probe still finds its
    // partner, although the partner's own destroy hook has already run.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("first disable", "second disable", "first destroy", "second destroy with partner"));
    EXPECT_FALSE(first || second);
}

TEST_F(SceneTest, AChildCanBeRescuedFromANodeThatIsBeingDestroyed) {
    const Ref<Probe> parent = MakeProbe("parent");
    const Ref<Probe> child = MakeProbe("child", &parent->GetNode());
    // Runs while the parent is being torn down; from then on the child no longer belongs to what
    // is destroyed.
    parent->onDisable = [&] { child->GetNode().SetParent(nullptr); };
    parent->GetNode().DestroyNow();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(child && child->IsActiveAndEnabled());
}

TEST_F(SceneTest, ASceneChangeFromAHandlerWaitsForTheEndOfTheFrame) {
    Await(Scenes::Load("A").done);
    const Ref<Probe> old = Scenes::FindFirst<Probe>();
    const Ref<Probe> kept = MakeProbe("kept");
    Scenes::KeepAcrossLoads(kept->GetNode());
    Time::SetTimeScale(0);
    TakeTrace();

    Event<> event;
    // The subscription belongs to a probe of the very scene being replaced, so an immediate change
    // would destroy the handler's owner while it runs.
    event.Subscribe(old, [] { Scenes::Load("B"); });
    event.Raise();
    EXPECT_TRUE(old);
    Step();
    // The old scene is gone completely before the new one awakes, and the kept probe receives no
    // hook at all.
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "a destroy", "b awake", "b enable"));
    EXPECT_TRUE(kept && !old);
    // Loading a scene also puts the time scale back to 1.
    EXPECT_EQ(Time::GetTimeScale(), 1);
}

TEST_F(SceneTest, ScenesAddAndUnloadAndAFailedLoadChangesNothing) {
    Scenes::Load("A");
    Scenes::Load("B", LoadMode::Additive);
    // This load would replace both scenes if it succeeded. As it fails, A and B have to stay.
    Scenes::Load("Missing");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Missing")));
    ASSERT_EQ(Scenes::FindAll<Probe>().size(), 2U);
    Await(Scenes::Unload(Scenes::GetLoaded().front()).done);
    EXPECT_EQ(Scenes::FindFirst<Probe>()->GetNode().name, "b");
}

TEST_F(SceneTest, UnloadingAllNowEndsTheLoadedScenesWithinTheFrameAndKeepsThePersistentOne) {
    Scenes::Load("A");
    Scenes::Load("B", LoadMode::Additive);
    Step();
    const Ref<Probe> kept = MakeProbe("kept");
    Scenes::KeepAcrossLoads(kept->GetNode());
    // Created without a parent, so it goes with the loaded scenes, unlike the kept probe.
    const Ref<Updater> updater = Node::Create("updater")->AddComponent<Updater>();
    TakeTrace();

    Scenes::UnloadAllNow();
    // The disable hooks of both scenes run before any destroy hook, as within a single batch.
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_TRUE(Scenes::GetLoaded().empty());
    EXPECT_TRUE(kept && !updater);
    Step();
    // Neither an update from the updater nor a late hook may follow in the next frame.
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> child = Node::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->GetPosition(), Vec3(0, 0, 1));
    parent->SetLocalRotation(Math::FromEuler({0, 90, 0}));
    parent->SetLocalScale(Vec3{2});
    // The turn of 90 degrees takes the local +z to +x, and the scale doubles the distance of 1.
    EXPECT_LT(glm::distance(child->GetPosition(), Vec3(2, 0, 0)), 1e-5f);

    // Without a parent, local and world values are the same, so the local ones must take over the
    // turn and the scale of 2.
    child->SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(child->GetLocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->GetForward(), Axis::Right), 1e-5f);
    EXPECT_EQ(child->GetLocalScale(), Vec3(2));
    // A node cannot be its own parent, as the hierarchy would become a loop.
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(SceneTest, AWorldRotationAndScaleFollowEveryChangeAbove) {
    const Ref<Node> top = Node::Create("top");
    const Ref<Node> middle = Node::Create("middle", top);
    const Ref<Node> leaf = Node::Create("leaf", middle);
    leaf->SetLocalScale(Vec3{3});
    // World values are read before each change as well, so a stale result held from here would
    // show up later.
    EXPECT_EQ(leaf->GetWorldScale(), Vec3(3));
    EXPECT_LT(glm::distance(leaf->GetForward(), Axis::Forward), 1e-5f);

    top->SetLocalRotation(Math::FromEuler({0, 90, 0}));
    top->SetLocalScale(Vec3{2});
    // The leaf's own 3 times the top's 2, passed on through the unscaled middle node.
    EXPECT_EQ(leaf->GetWorldScale(), Vec3(6));
    EXPECT_LT(glm::distance(leaf->GetForward(), Axis::Right), 1e-5f);

    // Asked for first at the top, the pose below must still be worked out afresh.
    middle->SetLocalRotation(Math::FromEuler({0, 90, 0}));
    EXPECT_LT(glm::distance(middle->GetForward(), -Axis::Forward), 1e-5f);
    EXPECT_LT(glm::distance(leaf->GetForward(), -Axis::Forward), 1e-5f);

    // By default the local values are kept, not the world pose: the scale falls back to 3 and both
    // turns from above are lost.
    leaf->SetParent(nullptr);
    EXPECT_EQ(leaf->GetWorldScale(), Vec3(3));
    EXPECT_LT(glm::distance(leaf->GetForward(), Axis::Forward), 1e-5f);
}

} // namespace
