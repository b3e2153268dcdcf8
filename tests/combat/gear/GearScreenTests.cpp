/*
 * Drives the gear menu, the info screen, the unlock popup and the equip tutorial through a real UI
 * frame. A test usually prepares the gear save or the currencies, opens a screen, clicks buttons
 * or calls a controller, and then reads labels and node visibility by id. The screens share the
 * fixture's saves with GearUtility and the tutorial, so a click in one place can be checked in the
 * save, in the computed stats and on another screen.
 */
#include "app/features/FeatureData.h"
#include "app/shell/saves/PlayerSave.h"
#include "combat/gear/EquipGearTutorial.h"
#include "combat/gear/GearUtility.h"
#include "combat/gear/screens/GearInfoScreen.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "engine/debug/DebugConsole.h"
#include "engine/platform/window/Display.h"
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/road/screens/unlocks/GearUnlockedScreen.h"

namespace {

using namespace Combat;
using testing::ElementsAre;

/// The gear menu and the info screen over the real saves and rules.
class GearScreens : public Testing::ProjectTest {
protected:
    GearScreens() {
        StartProject();
        save = Get<GearSave>();
        currencies = Get<CurrencySave>();
        // The frame is built from these three screens, which are the ones the tests open or reach
        // by a click.
        frame = MakeFrame({"screens/gear/GearMenu", "screens/gear/GearInfo", "screens/gear/GearUnlocked"});
    }

    static const GearData& Gear(std::string_view id) { return Assets::Get<GearDatabase>().GetGear(id); }
    static const StatData* Stat(std::string_view id) { return &Assets::Get<StatData>(id); }

    void SetGold(float gold) { currencies->ChangeCurrency("gold", gold - currencies->GetValue("gold"), "test"); }

    Ref<GearMenuScreen> OpenMenu() {
        const Ref<GearMenuScreen> menu = frame->Open<GearMenuScreen>();
        // Runs one step after opening, so that tests look at a menu that has already been through
        // an update.
        Step();
        return menu;
    }

    /// By a path of ids: "healthStat.valueText".
    static Ref<Node> FindPath(const Node& root, std::string_view path) {
        // The cast is needed because Ref<Node> refers to a mutable node while callers hold a const
        // root; the lookup itself changes nothing.
        Ref<Node> node = &const_cast<Node&>(root);
        // Each part is searched for beneath the node found before it. This tells apart ids that
        // repeat, such as the valueText of healthStat and that of attackStat. Once a part is not
        // found, the node stays null through the remaining parts.
        for (const auto part : std::views::split(path, '.'))
            node = node ? node->Find(std::string_view{part.begin(), part.end()}) : nullptr;
        return node;
    }
    static std::string TextOf(const Node& root, std::string_view path) {
        const Ref<Node> node = FindPath(root, path);
        // A wrong path gives a readable mismatch in the test output instead of a null access. The
        // node that is found must carry a Label.
        return node ? node->GetComponent<Label>()->GetPlainText() : "(missing)";
    }
    // Asks for activity in the hierarchy, so a node counts as hidden when a parent is switched
    // off, even if it is active itself. The path has to exist, as the result of the lookup is used
    // unchecked.
    static bool IsShown(const Node& root, std::string_view path) { return FindPath(root, path)->IsActiveInHierarchy(); }

    // The id must belong to a card of this menu, because the found card is dereferenced at once.
    GearEntryController& Card(const Ref<GearMenuScreen>& menu, std::string_view id) {
        return *menu->FindCard(std::string{id});
    }

    Ref<GearSave> save;
    Ref<CurrencySave> currencies;
    Ref<UIFrame> frame;
};

TEST_F(GearScreens, ACardShowsWhatThePlayerCanDoWithTheItem) {
    const GearData& bat = Gear("trusty_bat");
    // Costs are asked for by the level to be reached: 3 here is the step from level 2, the level
    // of the entries below that use this cost.
    const auto cost = *bat.Tier->GetUpgradeCostForLevel(3);
    // One state of the card and what it should show. An empty progress string asks for the counted
    // text, which is built in the loop because it depends on the tier's cost; with a cost of 10
    // and 9 copies it would be "9/10".
    struct Case {
        const char* name;
        GearEntrySave entry;
        float gold;
        bool reward;
        const char* progress; // null for a hidden progress block
        bool upgrade;
        bool upgradeEnabled;
        bool unlockInfo;
    };
    const int max = bat.Tier->GetMaxLevel();
    // The reward case has to stay last: the two checks after the loop read the card as that case
    // leaves it, at level 1 with no copies.
    const Case cases[] = {
        {"not owned, whatever its copies", {.Level = 0, .Copies = 9}, 1e6f, false, nullptr, false, false, true},
        {"at the last level", {.Level = max, .Copies = 3}, 1e6f, false, "MAX", false, false, false},
        {"enough copies, too little gold",
         {.Level = 2, .Copies = cost.CopiesCost},
         0,
         false,
         nullptr,
         true,
         false,
         false},
        {"enough copies and gold", {.Level = 2, .Copies = cost.CopiesCost}, 1e6f, false, nullptr, true, true, false},
        {"too few copies", {.Level = 2, .Copies = cost.CopiesCost - 1}, 1e6f, false, "", false, false, false},
        {"just received, in a reward", {.Level = 1, .Copies = 0}, 0, true, "NEW!", false, false, false},
    };
    const Ref<GearMenuScreen> menu = OpenMenu();
    GearEntryController& card = Card(menu, "trusty_bat");
    const Node& root = card.GetNode();
    ASSERT_TRUE(card.allowUpgrade) << "the menu's cards offer their upgrade";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetGold(each.gold);
        // The entry is handed to the card directly and never written to the save, while the gold
        // does come from the real currency save. That is why the loop sets the gold before each
        // setup.
        card.Setup(&bat, each.entry, false, each.reward);
        // There is no next level to pay for at the top, so this result is dereferenced only for
        // the case with an empty progress string, which is at level 2.
        const auto copiesCost = bat.Tier->GetUpgradeCostForLevel(each.entry.Level + 1);
        const std::string progress = each.progress && *each.progress == '\0'
                                         ? fmt::format("{}/{}", each.entry.Copies, copiesCost->CopiesCost)
                                         : (each.progress ? each.progress : "");
        EXPECT_EQ(IsShown(root, "progressRoot"), each.progress != nullptr);
        // The text is compared only while its block is shown; what a hidden block still holds does
        // not matter.
        if (each.progress)
            EXPECT_EQ(TextOf(root, "progressText"), progress);
        EXPECT_EQ(IsShown(root, "upgradeRoot"), each.upgrade);
        if (each.upgrade)
            EXPECT_EQ(root.Find("upgradeButton")->GetComponent<Button>()->interactable, each.upgradeEnabled);
        EXPECT_EQ(IsShown(root, "unlockInfoRoot"), each.unlockInfo);
    }
    EXPECT_FALSE(root.Find("progressText")->GetChild(0).IsActive()) << "a first copy has no arrow to more";
    EXPECT_EQ(TextOf(root, "levelText"), "Lv 1");
}

TEST_F(GearScreens, CopiesCountUpToTheirNewNumber) {
    const GearData& bat = Gear("trusty_bat");
    const int copiesCost = bat.Tier->GetUpgradeCostForLevel(2)->CopiesCost;
    GearEntryController& card = Card(OpenMenu(), "trusty_bat");
    const Node& root = card.GetNode();
    const auto bar = root.Find("progressSlider")->GetComponent<ProgressBar>();

    card.Setup(&bat, {.Level = 1, .Copies = 0}, false, true);
    // The numbers come from the arguments and not from the entry, which has no copies. The start
    // value stands at once, before any time has passed, and two seconds are enough to arrive at 6.
    card.AnimateProgress(4, 6);
    EXPECT_EQ(TextOf(root, "progressText"), fmt::format("4/{}", copiesCost));
    RunFor(2);
    EXPECT_EQ(TextOf(root, "progressText"), fmt::format("6/{}", copiesCost));
    // The bar stops at full when there are more copies than the upgrade costs: 6 of 4 would be 1.0
    // and not 1.5, though the text keeps the true number.
    EXPECT_FLOAT_EQ(bar->GetProgress(), std::min(1.0f, 6.0f / static_cast<float>(copiesCost)));

    // A start beyond the end must not count downwards. The text already reads 6 here without any
    // time being run.
    card.AnimateProgress(9, 6);
    EXPECT_EQ(TextOf(root, "progressText"), fmt::format("6/{}", copiesCost)) << "from is clamped to the end";
}

TEST_F(GearScreens, TheMenuCountsOwnedItemsAndEmptiesASlotOfGearThatIsGone) {
    // Three existing weapons are owned, but the one equipped is an id that the gear list does not
    // know.
    save->LoadRawSave(R"({"EquippedGear":{"Weapon":"gone"},"GearEntries":{)"
                      R"("trusty_bat":{"Level":1},"frying_pan":{"Level":1},"ping_paddle":{"Level":3}}})");
    const Ref<GearMenuScreen> menu = OpenMenu();

    EXPECT_EQ(TextOf(menu->GetSection(GearType::Weapon).GetNode(), "unlockCountText"), "3/9");
    EXPECT_EQ(TextOf(menu->GetSection(GearType::Boot).GetNode(), "unlockCountText"), "0/7");
    EXPECT_EQ(menu->GetSection(GearType::Weapon).GetGridRoot().GetNode().GetChild(0).name, "trusty_bat")
        << "the cards stand in the order of the gear list";
    // Opening the menu is what clears the slot; loading the save alone leaves the unknown id in
    // it.
    EXPECT_EQ(save->GetEquippedGear().Find(GearType::Weapon), nullptr);
    EXPECT_TRUE(IsShown(menu->GetNode(), "weaponSlot.badge")) << "an owned weapon could fill the empty slot";
    EXPECT_TRUE(Get<PlayerSave>()->IsGearFeatureSeen());
    EXPECT_TRUE(menu->IsReady());

    // Compares the controller itself and not its contents: closing and opening again must give
    // back the same object for the same item, so a reference held by a caller still points at the
    // right card.
    const Ref<GearEntryController> before = menu->FindCard("ping_paddle");
    menu->Close();
    EXPECT_FALSE(menu->IsReady());
    menu->Open();
    EXPECT_EQ(menu->FindCard("ping_paddle"), before) << "each card keeps its item between openings";
}

TEST_F(GearScreens, EquippingAndUpgradingByTouchMakeThePlayerStronger) {
    save->LoadRawSave(R"({"GearEntries":{"frying_pan":{"Level":1,"Copies":50}}})");
    SetGold(1e6f);
    const Ref<GearMenuScreen> menu = OpenMenu();
    const GearData& pan = Gear("frying_pan");
    // Taken before anything is equipped, so that the later differences are the pan's alone.
    const float attack = Get<GearUtility>()->GetTotalStat(Stat("attack"));

    // Goes the player's way: the card opens the info screen, and its equip button closes it again
    // and fills the weapon slot of the menu beneath.
    Card(menu, "frying_pan").GetCardButton().Click();
    ASSERT_TRUE(frame->IsOpened<GearInfoScreen>());
    const Ref<Node> info = &frame->Get<GearInfoScreen>()->GetNode();
    info->Find("equipButton")->GetComponent<Button>()->Click();
    EXPECT_FALSE(frame->IsOpened<GearInfoScreen>());
    EXPECT_TRUE(save->IsGearEquipped("frying_pan"));
    EXPECT_EQ(menu->GetNode().Find("weaponSlot")->GetComponent<GearEntryController>()->GetGearId(), "frying_pan");
    const float equipped = Get<GearUtility>()->GetTotalStat(Stat("attack"));
    EXPECT_EQ(equipped, attack + pan.GetStatAtLevel(Stat("attack"), 1));

    // Upgrades from the card in the list, without the info screen. The new level replaces the old
    // contribution: the total is the baseline plus the level 2 value, not plus both levels. The
    // menu's attack text has to follow without being reopened.
    Card(menu, "frying_pan").GetNode().Find("upgradeButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(save->GetGearEntrySave("frying_pan").Level, 2);
    EXPECT_EQ(Get<GearUtility>()->GetTotalStat(Stat("attack")), attack + pan.GetStatAtLevel(Stat("attack"), 2));
    EXPECT_EQ(TextOf(menu->GetNode(), "attackText"), fmt::format("{}", attack + pan.GetStatAtLevel(Stat("attack"), 2)));
}

TEST_F(GearScreens, AStatDifferenceSaysWhetherItRisesOrFallsAndWhetherTheUpgradeCanBeHad) {
    struct Case {
        int diff;
        bool canUpgrade;
        const char* text;
    };
    // The sign picks the colour only while the upgrade can be had; otherwise a rise and a fall
    // share one grey. Zero has neither sign nor number, just a dash.
    for (const auto& [diff, canUpgrade, text] :
         {Case{4, true, "<color=#9EFF00FF>+4"}, Case{4, false, "<color=#919191>+4"},
          Case{-3, true, "<color=#FF4000FF>-3"}, Case{-3, false, "<color=#919191>-3"}, Case{0, true, "<color=white>-"}})
        EXPECT_EQ(GearInfoScreen::FormatDifference(diff, canUpgrade), text) << diff << " " << canUpgrade;
}

TEST_F(GearScreens, TheInfoScreenShowsLevelOneOfAnItemNotOwnedAndNoDifferenceAtTheTop) {
    const GearData& bat = Gear("trusty_bat");
    save->LoadRawSave(R"({"GearEntries":{"frying_pan":{"IsNew":true,"Level":1}}})");
    const int newBefore = Get<GearUtility>()->GetNewGearCount();

    // Merely opening the info screen marks the item as seen, which takes exactly one off the count
    // of new gear.
    const Ref<Node> info = &frame->Open<GearInfoScreen>(&Gear("frying_pan"))->GetNode();
    EXPECT_FALSE(save->GetGearEntrySave("frying_pan").IsNew);
    EXPECT_EQ(Get<GearUtility>()->GetNewGearCount(), newBefore - 1);

    frame->Close<GearInfoScreen>();
    // The node held in info is read again after this, so the test relies on the frame showing the
    // second item in the same screen object.
    frame->Open<GearInfoScreen>(&bat);
    EXPECT_EQ(TextOf(*info, "gearLevelText"), "LEVEL 0");
    EXPECT_FALSE(info->Find("equipButton")->GetComponent<Button>()->interactable);
    // Both values are cut to whole numbers before they are subtracted, so the sum on screen adds
    // up: 10.6 and 13.4 would show as 10 and +3, although the exact gap is 2.8.
    const int attack1 = static_cast<int>(bat.GetStatAtLevel(Stat("attack"), 1));
    const int attack2 = static_cast<int>(bat.GetStatAtLevel(Stat("attack"), 2));
    EXPECT_EQ(TextOf(*info, "attackStat.valueText"), std::to_string(attack1));
    EXPECT_EQ(TextOf(*info, "attackStat.differenceText"), fmt::format("+{}", attack2 - attack1));
    EXPECT_FALSE(IsShown(*info, "serviceStat")) << "the bat gives no serve power at any level";

    // The first copy brings the item to level 1, so only the maximum less one is still to be
    // added: with a maximum of 10, 1 + 9.
    save->AddGearCopies(bat.Id, 1);
    save->IncreaseGearLevel(bat.Id, bat.Tier->GetMaxLevel() - 1);
    // The save has changed beneath an open screen, and the refresh makes it show the new level.
    frame->Get<GearInfoScreen>()->Refresh();
    EXPECT_EQ(TextOf(*info, "progressText"), "MAX");
    EXPECT_FALSE(IsShown(*info, "upgradeButton"));
    EXPECT_EQ(TextOf(*info, "attackStat.differenceText"), "-");
}

TEST_F(GearScreens, TheEquipTutorialLeadsFromTheGrantedItemsCardToItsEquipButton) {
    SetGold(0);
    // The trophies and the update of the unlock infos open the gear tab. Without them the tutorial
    // refuses even an owned item, as a later test shows.
    currencies->ChangeCurrency("trophy", 30, "test");
    Get<Progression::RewardPathUnlockInfo>()->UpdateInfos();
    const Ref<EquipGearTutorial> tutorial = Get<EquipGearTutorial>();
    save->AddGearCopies("lucky_tee", 1);
    ASSERT_TRUE(tutorial->CanLeadTo(&Gear("lucky_tee")));
    EXPECT_FALSE(tutorial->CanLeadTo(&Gear("hero_shield"))) << "not owned";

    const Ref<GearMenuScreen> menu = frame->Open<GearMenuScreen>();
    menu->ShowEquipGearTutorial(Gear("lucky_tee"));
    RunFor(1);
    // Gear that changes meanwhile sets every card up again; the one pointed at still leads on.
    menu->Refresh();
    Step();
    Card(menu, "lucky_tee").GetCardButton().Click();
    const Ref<Node> info = &frame->Get<GearInfoScreen>()->GetNode();
    // Reaching the info screen is only half the way: the tutorial is done when the item is
    // equipped, and its end event is sent once.
    EXPECT_FALSE(tutorial->IsDone());
    info->Find("equipButton")->GetComponent<Button>()->Click();

    EXPECT_TRUE(save->IsGearEquipped("lucky_tee"));
    EXPECT_TRUE(tutorial->IsDone());
    EXPECT_THAT(GetEvents("tutorial_end"), ElementsAre(ParseJson(R"({"tutorial_id":"4_tutorial_equip_gear"})")));
    EXPECT_FALSE(tutorial->CanLeadTo(&Gear("lucky_tee"))) << "worn already";
}

// The card that the finger points at is scrolled into view first, wherever it lies in the list, on a phone and a
// tablet.
TEST_F(GearScreens, TheEquipTutorialScrollsTheItemsCardIntoViewBeforePointingAtIt) {
    for (const Vec2i& display : {Vec2i{540, 960}, Vec2i{768, 1024}}) {
        System<Display>().SetSize(display);
        for (const std::string_view id : {"lucky_tee", "hero_shield", "comet_skates", "robo_arm"}) {
            save->AddGearCopies(std::string{id}, 1);
            const Ref<GearMenuScreen> menu = OpenMenu();
            // No trophies are given in this test. The menu points at the card when told to,
            // whereas whether the tutorial may lead there is a separate question for CanLeadTo.
            menu->ShowEquipGearTutorial(Gear(id));
            RunFor(1);
            // The card is looked up again on every call, as the check is repeated after a refresh.
            // A failed ASSERT leaves only this lambda, so the remaining checks and items still
            // run.
            const auto expectInView = [&](std::string_view when) {
                RectTransform& card = *Card(menu, id).GetNode().GetComponent<RectTransform>();
                const std::optional<Rect> shown = UiQuery::FindVisibleRect(card.GetNode());
                ASSERT_TRUE(shown) << id << " at " << display.x << "x" << display.y << ", " << when;
                // Comparing the visible height with the full one, give or take one unit, catches a
                // card that is partly cut off at the top or bottom of the list.
                EXPECT_NEAR(shown->GetSize().y, card.GetScreenRect().GetSize().y, 1)
                    << id << " at " << display.x << "x" << display.y << ", " << when;
            };
            expectInView("led to");
            // The list scrolled away from it, and its cards set up again as gear changes: the finger still finds it.
            const Ref<ScrollView> list = menu->GetNode().Find("scrollView")->GetComponent<ScrollView>();
            // Moves to the end of the list for the tee and to its start for the others, so the
            // finger has to bring the card back.
            list->SetPosition(id == "lucky_tee" ? list->GetRange() : 0);
            menu->Refresh();
            Step();
            expectInView("set up again");
            // Closed before the next item, so that each one starts from a newly opened menu.
            frame->Close<GearMenuScreen>();
            Step();
        }
    }
}

TEST_F(GearScreens, TheEquipTutorialCannotLeadAnywhereWhileTheGearTabIsLocked) {
    // The item is owned and not worn, so the locked tab is what makes the tutorial refuse. A null
    // item is refused too, without an access.
    save->AddGearCopies("lucky_tee", 1);
    EXPECT_FALSE(Get<EquipGearTutorial>()->CanLeadTo(&Gear("lucky_tee")));
    EXPECT_FALSE(Get<EquipGearTutorial>()->CanLeadTo(nullptr));
}

TEST_F(GearScreens, TheUnlockedPopupShowsTheLeastOfTheCopies) {
    // The amount is a range from 3 to 5, and the popup promises only the lower end.
    const auto reward = Rewards::GearRewardData::Dynamic(&Gear("lucky_tee"), MinMaxInt{3, 5});
    const Ref<Node> popup = &frame->Open<GearUnlockedScreen>(reward)->GetNode();
    EXPECT_EQ(TextOf(*popup, "countText"), "+3");
    EXPECT_EQ(TextOf(*popup, "nameText"), "Lucky Tee");
}

TEST_F(GearScreens, TheDebugPageGivesEveryItemCopiesAndTheOpenMenuShowsThem) {
    const Ref<GearMenuScreen> menu = OpenMenu();
    System<DebugConsole>().Find("Gear/Add 50 Gear Copies")->write("");
    // This item was not owned before: one of the 50 copies becomes level 1 and 49 remain. The
    // section's count shows that the open menu follows the save without a refresh from the test.
    const GearEntrySave entry = save->GetGearEntrySave("comet_skates");
    EXPECT_EQ(entry.Level, 1);
    EXPECT_EQ(entry.Copies, 49);
    EXPECT_EQ(TextOf(menu->GetSection(GearType::Boot).GetNode(), "unlockCountText"), "7/7");
}

} // namespace
