#include "rewards/RewardsTest.h"
#include "rewards/customization/screens/CustomizationTabCostumes.h"
#include "rewards/customization/screens/CustomizationTabTrails.h"

namespace CustomizationSystem::UI {
namespace {

/// The wardrobe in the menu, with its live previews, the game's costumes and a new player's wardrobe.
class CostumeTabTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Instantiate(R"(<Node><Include template="menu/previews/Previews"/></Node>)");
        frame = MakeFrame({"screens/customization/Customization", "screens/Toast"});
        screen = frame->Open<CustomizationScreen>();
        root = Ref<Node>{&screen->GetNode()};
        tab = root->GetComponentInChildren<CustomizationTabCostumes>(Inactive::Include);
        Step(2);
    }

    Ref<CustomizationItemCostume> FindCell(std::string_view group, std::string_view id) const {
        const Ref<Node> cell = root->Find(group)->Find(id);
        return cell ? cell->GetComponent<CustomizationItemCostume>() : nullptr;
    }

    Ref<UIFrame> frame;
    Ref<CustomizationScreen> screen;
    Ref<Node> root;
    Ref<CustomizationTabCostumes> tab;
};

TEST_F(CostumeTabTest, ALockedCostumeShowsItsFragmentsUntilItIsOwned) {
    Cosmetics()->AddCostumeFragment("dino", 3);
    Step();
    const Ref<CustomizationItemCostume> cell = FindCell("lockedGroup", "dino");
    ASSERT_TRUE(cell);
    const CostumeData& dino = Assets::Get<CostumeData>("dino");
    EXPECT_EQ(cell->progressLabel->GetText(), fmt::format("3/{}", dino.FragmentCount));
    EXPECT_FLOAT_EQ(cell->progressFill->fillAmount, 3.0f / static_cast<float>(dino.FragmentCount));
    EXPECT_TRUE(cell->lockIcon->IsActive());

    Cosmetics()->AddCostume("dino");
    Step(2);
    EXPECT_FALSE(FindCell("lockedGroup", "dino"));
    const Ref<CustomizationItemCostume> owned = FindCell("ownedGroup", "dino");
    ASSERT_TRUE(owned);
    EXPECT_FALSE(owned->progressGroup->IsActive());
    EXPECT_FALSE(owned->lockIcon->IsActive());
}

TEST_F(CostumeTabTest, OnlyTheWornOwnedCostumeHasTheTick) {
    Cosmetics()->AddCostume("viking");
    Step(2);
    Cosmetics()->SetActiveCostume(Assets::Get<CostumeData>("viking"));
    Step();
    EXPECT_TRUE(FindCell("ownedGroup", "viking")->tickIcon->IsActive());
    EXPECT_FALSE(FindCell("ownedGroup", "rookie")->tickIcon->IsActive());
    // Worn without being owned: a locked cell never shows the tick.
    Cosmetics()->SetActiveCostume(Assets::Get<CostumeData>("wizard"));
    Step();
    EXPECT_FALSE(FindCell("lockedGroup", "wizard")->tickIcon->IsActive());
    EXPECT_FALSE(FindCell("ownedGroup", "viking")->tickIcon->IsActive());
}

TEST_F(CostumeTabTest, OpeningAgainShowsTheCostumesWhicheverTabWasLeftOn) {
    const Ref<CustomizationTabTrails> trails = root->GetComponentInChildren<CustomizationTabTrails>(Inactive::Include);
    EXPECT_TRUE(tab->IsActive());
    EXPECT_FALSE(trails->IsActive());
    root->Find("trailsTab")->GetComponent<Toggle>()->SetOn(true);
    EXPECT_TRUE(trails->IsActive());
    EXPECT_FALSE(tab->IsActive());

    frame->Close<CustomizationScreen>();
    EXPECT_FALSE(trails->IsActive());
    frame->Open<CustomizationScreen>();
    EXPECT_TRUE(tab->IsActive());
    EXPECT_FALSE(trails->IsActive());
}

} // namespace
} // namespace CustomizationSystem::UI
