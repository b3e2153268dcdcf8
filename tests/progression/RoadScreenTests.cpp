/*
 * Drives the road's screen and its single cells on roads and rewards written as JSON in the tests.
 * The screen tests set the processed trophy count and the trophy balance apart, let the screen
 * climb from one to the other, and check what is paid, when, and what is drawn on top. The cell
 * tests hand one cell several rewards in turn, as a scrolling list does, and check that its texts,
 * pictures and cards belong to the latest one. Time moves on only through the stepping helpers, so
 * a check made right after a change may need a step first.
 */
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/unlocks/CurrencyUnlockedScreen.h"
#include "combat/gear/screens/GearEntryController.h"
#include "core/currency/CurrencySave.h"
#include "core/rewards/RewardData.h"
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "progression/road/RewardPathSave.h"
#include "progression/road/screens/RewardPathScreen.h"
#include "progression/road/screens/RewardPathService.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "world/tours/TourData.h"

namespace {

using namespace Progression;

/// The road's screen in a menu of its own, on a road that the test writes.
class RoadScreen : public Testing::ProjectTest {
protected:
    // The road has to be written before the project starts, since it replaces an asset of the
    // project. The given entries are pasted into the "Rewards" list, so several need commas
    // between them. Past the last one, the tail offers 5 gold every 50 trophies. The frame lists
    // the road's screen along with the popups, reward screens and toast that can open over it, and
    // the reward sequence manager is bound before the road's service.
    void Start(const std::string& rewards) {
        AddAssetFile("data/progress/roads/classic.json", R"({"InfiniteTrophyIncrement": 50,
            "InfiniteRewards": [{"RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 5}}],
            "Rewards": [)" + rewards + "]}");
        StartProject();
        frame = MakeFrame({"screens/road/RewardPath", "screens/FeatureUnlocked", "screens/CurrencyUnlocked",
                           "screens/rewards/RewardSequence", "screens/shop/LuckySpinReward", "screens/Toast"});
        Scope().InstantiateAndBind<Rewards::RewardSequenceManager>();
        service = Scope().InstantiateAndBind<RewardPathService>();
        Step(2);
    }

    static float Balance(const std::string& uid) { return Get<CurrencySave>()->GetValue(uid); }
    static void SetTrophies(float trophies) {
        // The save takes a change rather than a new value, so the difference is passed: from 50 to
        // 260 is a change of 210.
        Get<CurrencySave>()->ChangeCurrency("trophy", trophies - Balance("trophy"), "test");
    }
    static void Tap(std::string_view text) {
        // The first node with the text is used, and the button is looked for from there upwards,
        // so the text may be a child of its button. A failed assertion here leaves only this
        // helper; the calling test runs on.
        const auto found = UiQuery::FindByText(text);
        ASSERT_FALSE(found.empty()) << text;
        found.front()->GetComponentInParent<Button>()->Click();
    }
    bool IsShown(std::string_view text) { return !UiQuery::FindByText(text).empty(); }
    /// Taps through every popup that the road opens until its OK shows.
    void PlayThroughRoad() {
        // The limit of 20 rounds turns a popup that never closes into a failed assertion below
        // instead of an endless loop.
        for (int i = 0; i < 20 && !IsShown("CONTINUE"); ++i) {
            RunUntil([&] {
                return IsShown("CONTINUE") || IsShown("GREAT!") || IsShown("OK") || IsShown("COLLECT") ||
                       IsShown("CLAIM");
            });
            for (const char* button : {"GREAT!", "OK", "COLLECT", "CLAIM"}) {
                // Each text is looked up again right before its tap, since the tap before it may
                // have closed the popup that showed it.
                if (IsShown(button))
                    Tap(button);
            }
            // A frame has to pass so that a tapped popup can react before the next round looks for
            // buttons.
            Step();
        }
        ASSERT_TRUE(IsShown("CONTINUE"));
    }

    Ref<UIFrame> frame;
    Ref<RewardPathService> service;
};

// For a player at 120 trophies whose processed count is 0, the climb passes the entry at 100
// alone: the one at 0 is where it starts, and the chest at 150 is out of reach.
const std::string GoldAt100 =
    R"({"TrophyThreshold": 0, "RewardPathTemplate": "Feature", "Reward": {"kind": "Feature", "Feature": "gear"}},
    {"TrophyThreshold": 100, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 40}},
    {"TrophyThreshold": 150, "RewardPathTemplate": "Chest", "Reward": {"kind": "Chest", "ChestData": "chest_wood"}})";

TEST_F(RoadScreen, TheRoundEndStepClimbsToTheBalanceClaimingEachEntryOnceAndEndsWhenClosed) {
    Start(GoldAt100);
    // This marks the entry at 0 as reached, so the climb does not begin with the feature.
    Get<RewardPathSave>()->UpdateLastProcessedTrophies(0);
    SetTrophies(120);
    const float gold = Balance("gold");

    const Task<> step = service->Run({});
    PlayThroughRoad();
    EXPECT_EQ(Balance("gold"), gold + 40);
    // The count ends at the balance of 120, not at the threshold of the last claimed entry, 100.
    EXPECT_EQ(Get<RewardPathSave>()->GetLastProcessedTrophies(), 120);
    // Having paid everything does not end the round-end step; it waits until the player closes the
    // screen.
    EXPECT_FALSE(step.IsDone());
    Tap("CONTINUE");
    RunFor(0.5);
    EXPECT_TRUE(step.IsDone());
    // The processed count now equals the balance, so a second run finishes at once without opening
    // anything.
    EXPECT_TRUE(service->Run({}).IsDone()) << "nothing more to show";
}

TEST_F(RoadScreen, AfterTrophiesWereLostAndRegainedOnlyTheNewEntryIsPaidAndCoinsInTheAirArePaidOnClose) {
    // The amounts 1, 10 and 100 make the total tell which entries were paid: 100 means the last
    // alone, 111 would mean all three.
    Start(
        R"({"TrophyThreshold": 100, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 1}},
             {"TrophyThreshold": 150, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 10}},
             {"TrophyThreshold": 250, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 100}})");
    const Ref<RewardPathSave> save = Get<RewardPathSave>();
    // The count goes up to 200 and back to 50. The entries at 100 and 150 lie above the present
    // count but below the highest one, so they were paid before, and at 260 only the entry at 250
    // is new.
    save->UpdateLastProcessedTrophies(200);
    save->UpdateLastProcessedTrophies(50);
    SetTrophies(260);
    const float gold = Balance("gold");

    frame->Open<RewardPathScreen>({.AutoOpened = true});
    ASSERT_TRUE(RunUntil([&] { return IsShown("OK"); }));
    Tap("OK");
    // The coins take off for the bar; the screen goes before they land.
    RunFor(0.1);
    frame->Close<RewardPathScreen>();
    Step();
    EXPECT_EQ(Balance("gold"), gold + 100);
    // The coins would have landed by now, so a second payment on landing would show in the
    // balance.
    RunFor(3);
    EXPECT_EQ(Balance("gold"), gold + 100) << "paid once";
    // Although the balance is 260, the climb had come as far as the entry at 250 when the screen
    // was closed.
    EXPECT_EQ(save->GetLastProcessedTrophies(), 250) << "the count stops where the screen was closed";
}

TEST_F(RoadScreen, CoinsFlyToTheirBarWhileTheirPopupIsStillUp) {
    Start(
        R"({"TrophyThreshold": 100, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 40}})");
    // With 0 processed and 120 held, the single entry at 100 is claimed as soon as the screen
    // opens by itself.
    Get<RewardPathSave>()->UpdateLastProcessedTrophies(0);
    SetTrophies(120);
    const float gold = Balance("gold");

    frame->Open<RewardPathScreen>({.AutoOpened = true});
    ASSERT_TRUE(RunUntil([&] { return frame->IsOpened<App::CurrencyUnlockedScreen>(); }));
    const Ref<CanvasGroup> coinBars =
        frame->Get<RewardPathScreen>()->GetNode().Find("currencyPanel")->GetComponent<CanvasGroup>();
    EXPECT_TRUE(RunUntil([&] { return coinBars->alpha == 1; }, 2)) << "the coin bars show for the coins to land on";
    // The popup covers the whole screen, so the bars and the coins in the air have to be drawn over it to be seen.
    const std::vector<Ref<Node>> topmostFirst = UiQuery::ListShownNodes();
    // Gives a node's place in the list from the top, so a smaller number means that it is drawn
    // over a larger one. Nodes are compared by address. One that is not shown gets the length of
    // the list and counts as below everything, which makes the checks on the bar and the coins
    // fail if either is missing.
    const auto drawnAt = [&](const Node& node) {
        return std::ranges::find_if(topmostFirst, [&](const Ref<Node>& each) { return &*each == &node; }) -
               topmostFirst.begin();
    };
    const Node& popup = frame->Get<App::CurrencyUnlockedScreen>()->GetNode();
    const Ref<Node> coinBar = coinBars->GetNode().Find("gold");
    const std::vector<Ref<Node>> coins = UiQuery::FindByComponent("UIFlowHandler");
    ASSERT_EQ(coins.size(), 1u);
    // One handler carries the whole flight. Its count is the number of coins for an amount of 40,
    // which need not be 40 itself.
    EXPECT_EQ(coins.front()->GetComponent<UIFlowHandler>()->count,
              CurrencyFlowService::GetFlowAmount(40, Assets::Get<CurrencyData>("gold")));
    EXPECT_LT(drawnAt(*coinBar), drawnAt(popup));
    EXPECT_LT(drawnAt(*coins.front()), drawnAt(popup));
    // The gold arrives with the coins, without waiting for a tap on the popup.
    EXPECT_TRUE(RunUntil([&] { return Balance("gold") == gold + 40; }, 5));
    EXPECT_TRUE(frame->IsOpened<App::CurrencyUnlockedScreen>()) << "nobody has tapped it yet";
}

TEST_F(RoadScreen, TheTrophyMarkerSitsBetweenTheLabelsOfTheStepsAroundItAndCoversNone) {
    // The steps at 100 and 110 are close together and the next is far off at 300, so the marker is
    // tried both in a crowded place and at the end of a long gap.
    Start(
        R"({"TrophyThreshold": 100, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 1}},
             {"TrophyThreshold": 110, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 2}},
             {"TrophyThreshold": 300, "RewardPathTemplate": "Currency", "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 3}})");
    const auto rectOf = [](const Node& node) { return node.GetComponent<RectTransform>()->GetScreenRect(); };
    const auto overlap = [](const Rect& a, const Rect& b) {
        // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
        // spans of 0 to 10 and 10 to 20 merely touch and do not count.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // At a step, just past it, and just short of the next one.
    for (const int trophies : {110, 112, 299}) {
        // Setting the processed count and the balance to the same number leaves nothing to climb,
        // so the marker stands at that number when it is measured.
        Get<RewardPathSave>()->UpdateLastProcessedTrophies(trophies);
        SetTrophies(static_cast<float>(trophies));
        frame->Open<RewardPathScreen>({});
        Step(3);
        const Ref<Node> marker = frame->Get<RewardPathScreen>()->GetNode().Find("trophyMarker");
        ASSERT_TRUE(marker && marker->IsActiveInHierarchy()) << trophies;
        // The text's parent is measured, as that box is larger than the number and is what could
        // cover a label.
        const Rect pill = rectOf(*marker->Find("trophyCountText")->GetParent());
        const std::vector<Ref<Node>> labels = UiQuery::FindById("node");
        // Without this check, a renamed label node would leave the loop below with nothing to
        // compare, and the test would pass.
        ASSERT_FALSE(labels.empty());
        for (const Ref<Node>& label : labels)
            EXPECT_FALSE(overlap(pill, rectOf(*label))) << trophies;
        // The screen is closed so that the next round opens it afresh with its own trophy count.
        frame->Close<RewardPathScreen>();
        Step();
    }
}

/// One cell of the road on its own.
class RoadCell : public Testing::ProjectTest {
protected:
    void SetUp() override { StartProject(); }

    Ref<RewardPathEntryController> MakeCell(const std::string& cell) {
        // Each cell gets a canvas of its own as the root of its layout.
        const Ref<Node> canvas = Instantiate("<Canvas/>");
        return Assets::Get<Template>(cell).Instantiate(canvas)->GetComponent<RewardPathEntryController>();
    }
    /// The list hands a cell to one entry after another.
    void GiveEntry(const Ref<RewardPathEntryController>& view, std::string_view reward,
                   RewardPathEntryController::State state = RewardPathEntryController::State::Locked) {
        RewardPathEntry entry;
        // The threshold is the same for every entry, and the tests expect to read it back as
        // "150".
        entry.TrophyThreshold = 150;
        entry.Reward = FromAuthoredJson<RewardDataPtr>(ParseJson(reward));
        view->Setup(entry, state);
        Step();
    }
    Ref<RewardPathEntryController> Show(const std::string& cell, std::string_view reward) {
        const Ref<RewardPathEntryController> view = MakeCell(cell);
        GiveEntry(view, reward);
        return view;
    }
    static std::string TextOf(const Ref<RewardPathEntryController>& view, std::string_view id) {
        // Hidden labels are searched as well, so the text found may not be on display. A missing
        // label gives "?", which keeps it apart from a label that is there but empty.
        for (const Ref<Label>& label : view->GetNode().GetComponentsInChildren<Label>(Inactive::Include)) {
            if (label->GetNode().name == id)
                return label->GetPlainText();
        }
        return "?";
    }
    static const Sprite* IconOf(const Ref<RewardPathEntryController>& view) {
        for (const Ref<Image>& image : view->GetNode().GetComponentsInChildren<Image>(Inactive::Include)) {
            // A hidden icon gives null just as a missing one does, so a picture left over from an
            // earlier entry is not taken for the present one.
            if (image->GetNode().name == "rewardIcon")
                return image->GetNode().IsActive() ? image->GetSprite() : nullptr;
        }
        return nullptr;
    }
};

TEST_F(RoadCell, ShowsEachKindOfRewardWithItsPictureAndOnlyTheAmountsThatItHas) {
    AddAssetFile("data/rewards/wooden_prize.json", R"({"RewardData": {"kind": "Chest", "ChestData": "chest_wood"}})");
    // One cell, handed from entry to entry as the list scrolls: a kind without an amount leaves none behind.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"kind": "Currency", "Currency": "gold", "Amount": 100})", "100", "currency/gold"},
        {R"({"kind": "Costume", "Costume": "viking"})", "", nullptr},
        {R"({"kind": "Currency", "Currency": "gold", "Amount": [50, 150]})", "50-150", "currency/gold"},
        {R"({"kind": "Trail", "Trail": "bubbles"})", "", nullptr},
        {R"({"kind": "Gear", "Gear": "lucky_tee", "Amount": 2})", "x2", nullptr},
        {R"({"kind": "SmashFX", "SmashFX": "confetti"})", "", nullptr},
        {R"({"kind": "CostumeFragment", "Costume": "viking", "Amount": 3})", "x3", nullptr},
        {R"({"kind": "Challenge", "Challenge": "smash_legends"})", "", nullptr}};
    const Ref<RewardPathEntryController> view = MakeCell("screens/road/EntryCell");
    // Rewards with and without an amount take turns, so a text that is not cleared shows up in the
    // next case. A fixed sum reads "100", a range "50-150", and gear or fragments "x2" and "x3".
    // Where the icon is null, the picture is not checked.
    for (const auto& [reward, count, icon] : cases) {
        GiveEntry(view, reward);
        EXPECT_EQ(TextOf(view, "rewardCountText"), count) << reward;
        EXPECT_EQ(TextOf(view, "trophyCountText"), "150") << reward;
        if (icon)
            EXPECT_EQ(IconOf(view), &Assets::Get<Sprite>(icon)) << reward;
    }
}

TEST_F(RoadCell, ChestsFeaturesAndModesHaveCellsWithNoAmountAndUnlocksSayWhatTheyUnlock) {
    // The prize stands for a chest through a reference, so its cell has to follow the reference
    // and show the chest's icon.
    AddAssetFile("data/rewards/wooden_prize.json", R"({"RewardData": {"kind": "Chest", "ChestData": "chest_wood"}})");
    // In list order, so that the chest follows an unlock and must not keep its name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"kind": "Feature", "Feature": "rewarded_meter"})", nullptr, "BONUS METER"},
        {R"({"kind": "Reference", "DataAsset": "wooden_prize"})", "chests/wood/icon", ""},
        {R"({"kind": "Mode", "Mode": "deathmatch"})", nullptr, "DEATHMATCH"}};
    const Ref<RewardPathEntryController> view = MakeCell("screens/road/PictureCell");
    for (const auto& [reward, icon, caption] : cases) {
        GiveEntry(view, reward);
        EXPECT_EQ(TextOf(view, "rewardCountText"), "") << reward;
        // Each kind must show some picture, even where the case does not say which.
        EXPECT_TRUE(IconOf(view)) << reward;
        if (icon)
            EXPECT_EQ(IconOf(view), &Assets::Get<Sprite>(icon)) << reward;
        // A hidden caption counts as none, whatever text it still holds from the entry before.
        EXPECT_EQ(view->GetNode().Find("captionText")->IsActive() ? TextOf(view, "captionText") : "", caption)
            << reward;
    }
}

TEST_F(RoadCell, ACosmeticStillToComeThatThePlayerOwnsShowsWhatItWillGiveInsteadWhileAClaimedOneShowsItself) {
    // The database is bound first, and then the service that picks the replacements is made in the
    // same scope.
    Scope().Bind(&Assets::Get<Rewards::FallbackRewardDatabase>());
    Scope().InstantiateAndBind<Rewards::FallbackRewardService>();
    Get<CustomizationSystem::CustomizationService>()->AddTrail("flames");
    const Ref<RewardPathEntryController> view = MakeCell("screens/road/EntryCell");
    const auto* flames = R"({"kind": "Trail", "Trail": "flames"})";
    // The entry is locked and "flames" is owned already, so the cell promises the replacement,
    // "rainbow".
    GiveEntry(view, flames);
    EXPECT_EQ(IconOf(view), &Assets::Get<Sprite>("trails/rainbow"));
    // A claimed entry is history: it keeps its own picture although the player owns the trail.
    GiveEntry(view, flames, RewardPathEntryController::State::Claimed);
    EXPECT_EQ(IconOf(view), &Assets::Get<Sprite>("trails/flames"));
}

TEST_F(RoadCell, ATourCellNamesTheTourOnOneLineWithAGearCardForEachItemItsChestsBring) {
    // One cell, handed from one tour to the next: the cards of the first are gone, and none shows the player's copies.
    const Ref<RewardPathEntryController> view = MakeCell("screens/road/TourCell");
    for (const auto& [tourId, name] : {std::pair{"coral_beach", "Coral Beach"}, {"candy_town", "Candy Town"}}) {
        // Doubled braces are how the format string writes single ones, so the first tour gives
        // {"kind": "Tour", "Tour": "coral_beach"}.
        GiveEntry(view, fmt::format(R"({{"kind": "Tour", "Tour": "{}"}})", tourId));
        EXPECT_EQ(TextOf(view, "tourNameText"), name);
        const auto& tours = Assets::Get<Main::TourDatabase>().Tours;
        // The result is dereferenced at once, so each tour id above has to exist in the database.
        const auto* tour = *std::ranges::find_if(tours, [&](const auto* each) { return each->Uid == tourId; });
        ASSERT_FALSE(tour->GearsAddedInChests.empty());
        const std::vector<Ref<Node>> cards = view->GetNode().Find("gearAnchor")->ListChildren();
        // Cards left over from the first tour would make this count too high for the second.
        ASSERT_EQ(cards.size(), tour->GearsAddedInChests.size()) << tourId;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const Ref<Combat::GearEntryController> card = cards[i]->GetComponent<Combat::GearEntryController>();
            ASSERT_TRUE(card) << tourId;
            // The cards come in the same order as the tour's own list of gear.
            EXPECT_EQ(card->GetGear(), tour->GearsAddedInChests[i]) << tourId;
            // Not owned, yet shown as the item itself rather than locked, with no level, copies or price.
            EXPECT_TRUE(cards[i]->Find("activeContent")->IsActive());
            EXPECT_FALSE(cards[i]->Find("inactiveContent")->IsActive());
            EXPECT_FALSE(cards[i]->Find("infoRoot")->IsActive());
            EXPECT_FALSE(cards[i]->Find("levelTag")->IsActive());
        }
    }
}

} // namespace
