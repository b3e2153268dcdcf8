/*
 * Checks that the shop screen can be told to scroll before its sections are ready, and that scroll
 * positions stay valid when the content is shorter than the view. A position of 1 is the top.
 */
#include "app/ui_framework/screens/UIFrame.h"
#include "rewards/RewardsTest.h"
#include "shop/catalogue/ShopUtility.h"
#include "shop/screens/ShopMenuScreen.h"

namespace Shop::UI {
namespace {

class ShopMenuTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Scope().InstantiateAndBind<ShopUtility>();
    }
};

TEST_F(ShopMenuTest, AShopThatFitsItsViewStaysAtTheTopWhereverItIsSent) {
    const Ref<UIFrame> frame = MakeFrame({"screens/shop/Shop"});
    const Ref<ShopMenuScreen> shop = frame->Open<ShopMenuScreen>();
    const Task<> scroll = shop->ScrollToGemSection();
    EXPECT_FALSE(scroll.IsDone()) << "it waits for the sections";
    Await(scroll);
    EXPECT_TRUE(shop->IsReady());

    // With every section hidden nothing is taller than the view: 0 / 0 must not come out as NaN.
    const Node& content = shop->GetNode().Find("scrollRect")->GetComponent<ScrollView>()->GetContent().GetNode();
    // Hidden sections stay among the children, so index 3 still names one while the content has no
    // height.
    for (const Owned<Node>& section : content.GetChildren())
        section->SetActive(false);
    EXPECT_EQ(shop->GetNormalizedPositionByIndex(3), 1);
    // An index past the last section gives 0 and logs the one error taken below.
    EXPECT_EQ(shop->GetNormalizedPositionByIndex(99), 0);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Invalid parameters.")));
}

} // namespace
} // namespace Shop::UI
