/*
 * Opens the wardrobe screen over a new player's data and checks what its cells, tabs, preview and
 * GET button show. The content service is swapped for one that keeps back the ninja's model, so a
 * test decides when that download ends. Tests change the cosmetics or press a control, call Step
 * and then look the cells up again, because a costume's cell moves from the locked to the owned
 * group once it is owned. A recording route service takes the questions that GET asks and gives
 * the answer the test has set.
 */
#include "app/feedback/ToastScreen.h"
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
    // The key and the token are taken by value so that they stay alive in the coroutine while it
    // waits. Loads of other keys go straight through, so a later costume can overtake the held
    // one.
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
        // The base setup comes after the binding, so that whatever it loads already goes through
        // this service, and the key is set before a first load could slip past.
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

    // Cells are named by costume id within their group. Null means that the costume is not in that
    // group, which is how a test sees that it has moved.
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
        // Any count but one becomes the result, so a leftover character, even a hidden one, fails
        // the comparison with text such as "2 characters".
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
    // The bar holds the share as a fraction; in whole numbers 3 of a larger count would be 0.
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
    // The tick leaves the viking although no owned cell takes it over.
    EXPECT_FALSE(FindCell("ownedGroup", "viking")->tickIcon->IsActive());
}

TEST_F(CostumeTabTest, ThePreviewEndsOnTheSelectionThoughAnEarlierCostumeComesLast) {
    Cosmetics()->AddCostume("viking");
    Step(2);
    // The ninja's model is still held here, so its load is open when the viking is chosen, and the
    // viking must not wait behind it.
    Select("lockedGroup", "ninja");
    Select("ownedGroup", "viking");
    EXPECT_EQ(GetPreviewModel(), "characters/viking");
    // Now the older load ends last. If it still counted, the preview would give the ninja or two
    // characters.
    content->isHeld = false;
    Step(3);
    EXPECT_EQ(GetPreviewModel(), "characters/viking") << "the ninja, downloaded late, does not stay";
}

TEST_F(CostumeTabTest, OpeningAgainShowsTheCostumesWhicheverTabWasLeftOn) {
    const Ref<CustomizationTabTrails> trails = root->GetComponentInChildren<CustomizationTabTrails>(Inactive::Include);
    EXPECT_TRUE(tab->IsActive());
    EXPECT_FALSE(trails->IsActive());
    // The toggles work at once, without a Step, and turning one on puts the other tab away.
    root->Find("trailsTab")->GetComponent<Toggle>()->SetOn(true);
    EXPECT_TRUE(trails->IsActive());
    EXPECT_FALSE(tab->IsActive());

    frame->Close<CustomizationScreen>();
    EXPECT_FALSE(trails->IsActive());
    frame->Open<CustomizationScreen>();
    EXPECT_TRUE(tab->IsActive());
    EXPECT_FALSE(trails->IsActive());
}

/// Where GET leads, as the menu would answer, with what it was asked.
class RecordingRoutes final : public Object, public IGetItemRoutes {
public:
    // Keeps the id and the types in the order given, as in "ninja CostumeFragment+Costume", so a
    // check covers the order as well. The rarity is not kept.
    bool TryLeadToItem(const std::string& id, CosmeticRarity, std::span<const Shop::RewardType> rewardTypes) override {
        std::vector<std::string> types;
        for (const Shop::RewardType type : rewardTypes)
            types.emplace_back(EnumName(type));
        asked.push_back(fmt::format("{} {}", id, fmt::join(types, "+")));
        return answer;
    }

    std::vector<std::string> asked;
    // False means that the item is to be had nowhere: the tab says so and the wardrobe stays open.
    // With true the wardrobe closes.
    bool answer = false;
};

TEST_F(CostumeTabTest, GetAsksWhereOnceTheShopIsOpenAndSaysSoWhenNowhereHasIt) {
    const Ref<RecordingRoutes> routes = Scope().InstantiateAndBind<RecordingRoutes, IGetItemRoutes>();
    const Ref<Node> toast = frame->GetOrCreateScreen<App::ToastScreen>()->GetNode().Find("toast");
    const auto get = [&](const char* toggle, const char* tab, const char* item) {
        // Cleared first, or a message from the case before could pass for this one.
        toast->GetComponentInChildren<Label>()->SetText("");
        root->Find(toggle)->GetComponent<Toggle>()->SetOn(true);
        Step();
        // Each tab has a lockedGroup and a getButton of its own, so both are looked up below the
        // tab and not below the root.
        const Ref<Node> tabNode = root->Find(tab);
        tabNode->Find("lockedGroup")->Find(item)->GetComponent<Button>()->Click();
        Step();
        tabNode->Find("getButton")->GetComponent<Button>()->Click();
        Step();
    };
    struct Case {
        const char* toggle;
        const char* tab;
        const char* item;
        const char* message;
        const char* asked;
    };
    const Case cases[] = {
        {"costumesTab", "costumes", "ninja", "Costume is not available", "ninja CostumeFragment+Costume"},
        {"trailsTab", "trails", "stardust", "Trails is not available", "stardust Trail"},
        {"smashFXTab", "smashFXs", "black_hole", "SmashFX is not available", "black_hole SmashFX"},
    };
    // A new player has no shop yet: nothing is asked.
    for (const Case& each : cases) {
        get(each.toggle, each.tab, each.item);
        EXPECT_EQ(toast->GetComponentInChildren<Label>()->GetText(), each.message);
        EXPECT_TRUE(frame->IsOpened<CustomizationScreen>()) << each.tab;
    }
    EXPECT_TRUE(routes->asked.empty());

    // The trophies come from the unlock data and not from a fixed number, so the test holds when
    // the requirement changes.
    const auto unlocks = Get<Progression::RewardPathUnlockInfo>();
    SetTrophies(unlocks->GetFeatureUnlockInfo(Assets::Get<App::FeatureDatabase>().Shop)->TrophyRequirement);
    for (const Case& each : cases) {
        routes->asked.clear();
        get(each.toggle, each.tab, each.item);
        EXPECT_THAT(routes->asked, ::testing::ElementsAre(each.asked));
        EXPECT_EQ(toast->GetComponentInChildren<Label>()->GetText(), each.message);
        EXPECT_TRUE(frame->IsOpened<CustomizationScreen>()) << each.tab;
    }
    routes->answer = true;
    // The last case left its tab open with black_hole selected, so pressing GET again is enough.
    root->Find("smashFXs")->Find("getButton")->GetComponent<Button>()->Click();
    Step();
    EXPECT_FALSE(frame->IsOpened<CustomizationScreen>()) << "the wardrobe gives way to where the item is had";
}

} // namespace
} // namespace CustomizationSystem::UI
