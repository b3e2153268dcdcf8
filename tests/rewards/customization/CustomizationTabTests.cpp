#include "content/models/CharacterModelController.h"
#include "engine/render/models/ModelRenderer.h"
#include "game_support/PackagedContent.h"
#include "rewards/RewardsTest.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "rewards/customization/screens/CustomizationTabCostumes.h"
#include "rewards/customization/screens/CustomizationTabTrails.h"

namespace CustomizationSystem::UI {
namespace {

/// Content in which one character's model comes only when the test lets it.
class HeldCharacter final : public Testing::PackagedContent {
public:
    std::string heldKey;
    bool isHeld = true;

protected:
    Task<const Asset*> LoadAssetOf(std::string key, CancellationToken token, AssetType type) override {
        if (key == heldKey)
            co_await Wait::Until([this] { return !isHeld; });
        co_return co_await PackagedContent::LoadAssetOf(std::move(key), std::move(token), type);
    }
};

/// The wardrobe in the menu, with its live previews, the game's costumes and a new player's wardrobe.
class CostumeTabTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        content = Scope().InstantiateAndBind<HeldCharacter, Content::IAddressableService>();
        content->heldKey = Assets::Get<CostumeData>("ninja").UIModelAsset;
        RewardsTest::SetUp();
        previews = Instantiate(R"(<Node><Include template="menu/previews/Previews"/></Node>)");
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

    void Select(std::string_view group, std::string_view id) {
        tab->OnItemSelected(*FindCell(group, id));
        Step();
    }

    /// The model of the character that the costume preview shows.
    std::string GetPreviewModel() const {
        const Ref<Main::BackgroundControllerCostume> preview =
            previews->Find("costumes")->GetComponent<Main::BackgroundControllerCostume>();
        const auto characters =
            preview->GetNode().GetComponentsInChildren<Content::CharacterModelController>(Inactive::Include);
        if (characters.size() != 1)
            return fmt::format("{} characters", characters.size());
        return characters.front()->GetNode().GetComponent<ModelRenderer>()->GetModel()->GetAssetName();
    }

    Ref<HeldCharacter> content;
    Ref<Node> previews;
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

TEST_F(CostumeTabTest, ThePreviewEndsOnTheSelectionThoughAnEarlierCostumeComesLast) {
    Cosmetics()->AddCostume("viking");
    Step(2);
    Select("lockedGroup", "ninja");
    Select("ownedGroup", "viking");
    EXPECT_EQ(GetPreviewModel(), "characters/viking");
    content->isHeld = false;
    Step(3);
    EXPECT_EQ(GetPreviewModel(), "characters/viking") << "the ninja, downloaded late, does not stay";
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
