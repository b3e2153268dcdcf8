/*
 * Checks that pools reuse what they are given back, refuse it twice and clear up what they made.
 * The integer tests number items by creation and log each callback with its item, so one string
 * shows both the order of the actions and the items they touched. The last test does the same with
 * scene nodes, whose lifetime also depends on the active scene.
 */
#include "../CoreTest.h"
#include "core/toolbox/pools/InstancePool.h"
#include "core/toolbox/pools/LocalGenericPool.h"
#include "engine/scene/Scenes.h"

namespace {

struct PoolTest : CoreTest {
    int made = 0;
    std::string actions;
    std::shared_ptr<GenericPool<int>> pool =
        std::make_shared<GenericPool<int>>([this] { return ++made; }, Note("dispose"), Note("pool"), Note("unpool"));

    IPool<int>::Action Note(const char* action) {
        return [this, action](int item) { actions += fmt::format("{}{} ", action, item); };
    }
};

TEST_F(PoolTest, ItemsComeBackLatestFirstWithTheirActions) {
    pool->Get();
    pool->Get();
    // Item 2 goes back before item 1, so 1 is on top for the next Get. The first two Gets logged
    // nothing: a newly made item gets no unpool action.
    pool->RetreiveAllUnpooled(true);
    EXPECT_EQ(pool->Get(), 1);
    // Item 1 is still out, so clearing pools it first and then disposes of both; the next Get has
    // to make item 3.
    pool->ClearPool();
    EXPECT_EQ(actions, "pool2 pool1 unpool1 pool1 dispose1 dispose2 ");
    EXPECT_EQ(pool->Get(), 3);
}

TEST_F(PoolTest, AnItemGivenBackTwiceIsHandedOutOnce) {
    pool->Pool(pool->Get());
    pool->Pool(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Pooling an object that was not created from this pool"));
    EXPECT_EQ(pool->Get(), 1);
    EXPECT_EQ(pool->Get(), 2);
}

TEST_F(PoolTest, ALocalPoolGivesBackOnlyItsOwn) {
    LocalGenericPool<int> local{pool, {}, Note("local")};
    pool->Get();
    local.Get();
    local.ClearPool();
    // Item 1 was taken from the shared pool directly, so the local pool must leave it out.
    EXPECT_EQ(actions, "local2 pool2 ");
    EXPECT_THAT(pool->GetUnpooled(), ElementsAre(1));
}

TEST_F(PoolTest, InstancesAreReusedByTemplateUntilTheirSceneEnds) {
    AddAssetFile("Ball.xml", "<Node/>");
    AddAssetFile("Brick.xml", "<Node/>");
    AddAssetFile("scenes/Next.xml", "<Scene/>");
    const Template& ball = Assets::Get<Template>("Ball");
    InstancePool instances;

    const Ref<Node> first = instances.Get(ball);
    instances.Put(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_THROW(instances.Put(first), std::out_of_range);
    EXPECT_NE(instances.Get(Assets::Get<Template>("Brick")), first);
    EXPECT_EQ(instances.Get(ball, {1, 2, 3}), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->GetPosition(), Vec3(1, 2, 3));

    instances.Put(first);
    Await(Scenes::Load("Next").done);
    // The pooled ball ended with its scene, so the pool must not hand out the dead reference.
    EXPECT_TRUE(instances.Get(ball));
    instances.Preload(ball, 2);
    // One instance handed out plus two preloaded. Clearing removes the handed-out one as well.
    EXPECT_EQ(Scenes::GetActive().GetTop().GetChildCount(), 3);
    instances.Clear();
    Step();
    EXPECT_EQ(Scenes::GetActive().GetTop().GetChildCount(), 0);
}

} // namespace
