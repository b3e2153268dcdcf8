/*
 * Opens reward chests and fills rows of reward cards in a started project, then checks which
 * texts, pictures and cards are shown, and when. The chest tests grant rewards from JSON and hand
 * the resulting infos to the sequence manager, which only shows them. As the reveal is animated,
 * they let time pass between touches and look things up by their text. The card tests build a
 * container, a card or a match frame from markup and feed it rewards directly.
 */
#include "app/shell/state/GameInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/UiQuery.h"
#include "rewards/RewardsTest.h"
#include "rewards/reveal/screens/RewardContainer.h"
#include "rewards/reveal/screens/RewardDisplayFrame.h"
#include "rewards/reveal/screens/RewardSequenceEntry.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"

namespace {

using namespace Rewards;

/// A menu with the chest sequence in it.
class ChestSequence : public Testing::RewardsTest {
protected:
    // The base starts the project, which has to be running before the frame and the manager are
    // made. The manager comes after the frame that holds its screen.
    void SetUp() override {
        RewardsTest::SetUp();
        frame = MakeFrame({"screens/rewards/RewardSequence", "screens/Toast"});
        manager = Scope().InstantiateAndBind<RewardSequenceManager>();
        Step();
    }

    // Shows rewards that the caller has already made; nothing is granted here. The completion only
    // counts, so a test can tell one call from two. The screen is fetched after the opening and
    // kept for the checks that follow.
    void Open(const RewardInfos& rewards, bool offer) {
        const ChestData* chest = Assets::Get<ChestDatabase>().GetChestData("chest_silver");
        manager->Open(chest, rewards, offer, "chest_queue", {manager, [this] { ++completions; }});
        screen = frame->Get<RewardSequenceScreen>();
    }

    static bool IsShown(std::string_view text) {
        // Only the first node with this text is looked at. A text that is in the tree but hidden
        // counts as not shown, as does one that is not there.
        const auto found = UiQuery::FindByText(text);
        return !found.empty() && UiQuery::IsShown(*found.front());
    }
    // Clicks the button around the first node with this text directly, without going through touch
    // input. It does not check that the button is visible, and at throws if the text is not found.
    static void Tap(std::string_view text) { UiQuery::FindByText(text).at(0)->GetComponentInParent<Button>()->Click(); }
    // A press and a release near the corner, away from the buttons, with no frame in between.
    // Callers let frames pass afterwards before they look for an effect.
    static void TouchScreen() {
        System<Input>().Press({10, 10});
        System<Input>().Release({10, 10});
    }
    /// The entries that have come out of the chest, in the group that is shown.
    static std::vector<Ref<RewardSequenceEntry>> ListShownEntries() {
        std::vector<Ref<RewardSequenceEntry>> shown;
        for (const Ref<Node>& node : UiQuery::FindByComponent("RewardSequenceEntry")) {
            // The query also finds entries that are still waiting. Their first child is what tells
            // them apart, so that is tested and not the entry's own node.
            if (UiQuery::IsShown(*node->GetChildren().front()))
                shown.push_back(node->GetComponent<RewardSequenceEntry>());
        }
        return shown;
    }

    Ref<UIFrame> frame;
    Ref<RewardSequenceManager> manager;
    Ref<RewardSequenceScreen> screen;
    int completions = 0;
};

TEST_F(ChestSequence, ShowsTheLayoutForItsCountAndATapSkipsOnlyOnceTheRevealHasBegun) {
    const RewardInfos rewards = Grant(R"({"kind": "Multi", "Rewards": [
        {"kind": "Currency", "Currency": "gold", "Amount": 120},
        {"kind": "Gear", "Gear": "lucky_tee", "Amount": 3},
        {"kind": "Gear", "Gear": "frying_pan", "Amount": 2}]})");
    // A Multi reward comes back as one info for each of its parts, and the layout is chosen by
    // that count.
    ASSERT_EQ(rewards.size(), 3u);
    Open(rewards, false);
    Step();
    // This touch comes while the chest is shut and must be lost. If it were kept, the entries
    // would already be out half a second later.
    TouchScreen();
    RunFor(0.5);
    EXPECT_TRUE(ListShownEntries().empty()) << "the chest is still shut";
    EXPECT_FALSE(IsShown("COLLECT"));

    RunFor(0.6);
    // Now 1.1 seconds in, the reveal has begun, so the same touch brings out the three entries and
    // the button within two frames.
    TouchScreen();
    Step(2);
    const auto entries = ListShownEntries();
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(IsShown("120"));
    EXPECT_TRUE(IsShown("+3"));
    EXPECT_TRUE(IsShown("COLLECT"));
    EXPECT_FALSE(IsShown("OPEN ANOTHER"));

    Tap("COLLECT");
    Step();
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(completions, 1);
}

TEST_F(ChestSequence, WithTheOfferTheWayOutComesAfterAMomentAndTheCompletionRunsOnce) {
    Open(Grant(R"({"kind": "Currency", "Currency": "gold", "Amount": 80})"), true);
    ASSERT_TRUE(RunUntil([] { return IsShown("OPEN ANOTHER"); }, 5));
    EXPECT_FALSE(IsShown("COLLECT"));
    EXPECT_FALSE(IsShown("NO, THANKS"));
    // The way out is absent when the offer appears and has to be there 2.1 seconds later, so the
    // delay is no longer than that.
    RunFor(2.1);
    EXPECT_TRUE(IsShown("NO, THANKS"));
    Tap("NO, THANKS");
    Step();
    EXPECT_EQ(completions, 1);
    // One more second with the screen closed, to catch a completion that would run a second time
    // late.
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ChestSequence, TooManyRewardsShowNoLayoutAndSaySo) {
    RewardInfos rewards;
    // Ten rewards, one more than is needed to tell their amounts apart from 1 to 10, made directly
    // instead of being granted, so the player's balance stays as it was.
    for (int i = 0; i < 10; ++i)
        rewards.push_back(std::make_shared<CurrencyRewardInfo>(Assets::Get<CurrencyDatabase>().Gold(), i + 1));
    Open(rewards, false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Unsupported reward amount")));
    // Time for the chest to open: the button is not shown while it is shut, and entries that came
    // out late would be caught as well.
    RunFor(3);
    EXPECT_TRUE(ListShownEntries().empty());
    EXPECT_TRUE(IsShown("COLLECT")) << "the player can still leave";
}

TEST_F(ChestSequence, AGearCardCountsUpItsSpareCopiesAndCallsAFirstCopyNew) {
    // Makes the pan an owned item first. This copy is the item itself, so the two that follow are
    // spare ones and the count starts from 0.
    Grant(R"({"kind": "Gear", "Gear": "frying_pan", "Amount": 1})");
    const RewardInfos rewards = Grant(R"({"kind": "Multi", "Rewards": [
        {"kind": "Gear", "Gear": "frying_pan", "Amount": 2}, {"kind": "Gear", "Gear": "old_sneakers", "Amount": 1}]})");
    // The pan is at level 1, so its card counts towards the cost of level 2. The cost is read from
    // the table, so the test holds when the tables are rebalanced.
    const int cost =
        Assets::Get<Combat::GearDatabase>().GetGear("frying_pan").Tier->GetUpgradeCostForLevel(2)->CopiesCost;
    const auto progressTexts = [] {
        std::vector<std::string> texts;
        for (const Ref<RewardSequenceEntry>& entry : ListShownEntries())
            texts.push_back(entry->GetNode().Find("progressText")->GetComponent<Label>()->GetPlainText());
        return texts;
    };
    Open(rewards, false);
    // Stops in the frame in which the second card comes out, so the texts have to be read at once,
    // before the count moves on from 0.
    ASSERT_TRUE(RunUntil([] { return ListShownEntries().size() == 2; }, 5));
    // The two spare copies are counted in from what there was before; a newly owned item has nothing to count.
    EXPECT_THAT(progressTexts(), testing::UnorderedElementsAre(fmt::format("0/{}", cost), "NEW!"));
    RunFor(2);
    EXPECT_THAT(progressTexts(), testing::UnorderedElementsAre(fmt::format("2/{}", cost), "NEW!"));
    EXPECT_FALSE(UiQuery::FindByText("Frying Pan").empty()) << "each card is named";

    // The same entries, opened again for a first copy, show it as new and count nothing of the last opening.
    Tap("COLLECT");
    Step();
    Open(Grant(R"({"kind": "Multi", "Rewards": [{"kind": "Gear", "Gear": "hero_shield", "Amount": 1},
        {"kind": "Gear", "Gear": "frying_pan", "Amount": 1}]})"),
         false);
    ASSERT_TRUE(RunUntil([] { return ListShownEntries().size() == 2; }, 5));
    // The last opening left 2 spare copies and this one adds 1, so the count ends at 3. The shield
    // is a first copy and shows no number, whatever its entry showed before.
    RunFor(2);
    EXPECT_THAT(progressTexts(), testing::UnorderedElementsAre(fmt::format("3/{}", cost), "NEW!"));
}

/// Cards of rewards named by strings.
class RewardCards : public Testing::RewardsTest {
protected:
    // The amount is 0 unless it is given, as with the chests below, which are named by type and id
    // alone.
    static std::shared_ptr<RawRewardData> Raw(std::string type, std::string id, int amount = 0) {
        return std::make_shared<RawRewardData>(
            RewardNode{.type = std::move(type), .id = std::move(id), .amount = amount});
    }
    static std::vector<std::string> ListCountTexts(const Ref<Node>& row) {
        std::vector<std::string> texts;
        // Goes through the cards and takes the first label of each, so a title that stands in the
        // same row is left out.
        for (const Ref<RewardViewController>& card : row->GetComponentsInChildren<RewardViewController>())
            texts.push_back(card->GetNode().GetComponentInChildren<Label>()->GetText());
        return texts;
    }
};

TEST_F(RewardCards, ARowAddsUpLikeRewardsAndGivesEachChestItsOwnCard) {
    const Ref<Node> root = Instantiate(R"(<Canvas><Panel id="row"><RowLayout/><Label id="title" text="Prizes"/></Panel>
        <RewardContainer container="row" currencyReward="screens/rewards/RewardCard" gearReward="screens/rewards/RewardCard"
            chestReward="screens/rewards/RewardCard" costumeReward="screens/rewards/RewardCard"
            costumeFragmentReward="screens/rewards/RewardCard" trailAndSmashReward="screens/rewards/RewardCard"/></Canvas>)");
    const Ref<RewardContainer> row = root->GetComponent<RewardContainer>();
    BindingScope::Inject(row);
    const Ref<Node> cards = root->GetChildren()[0].Get();

    row->Initialize({Raw("currency", "gold", 100), Raw("chest", "chest_wood"), Raw("chest", "chest_wood")}, false);
    Step();
    // The gold joins the card that is already there, 100 + 50 = 150, while the two chests of the
    // same kind keep a card each. The unknown type gives a warning and no card, so three cards
    // remain.
    row->AddRewards({Raw("currency", "gold", 50), Raw("banner", "x")}, true, false);
    Step();
    // Only the number of chest cards matters here, so their texts may be anything.
    EXPECT_THAT(ListCountTexts(cards), testing::ElementsAre("150", testing::_, testing::_));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Reward view not support for type banner")));

    // A second Initialize starts the row afresh: the three old cards go and one is left. The title
    // was not made by the container and stays.
    row->Initialize({Raw("gear", "lucky_tee", 3)}, false);
    Step();
    EXPECT_THAT(ListCountTexts(cards), testing::ElementsAre("x3"));
    EXPECT_TRUE(UiQuery::FindById("title").size() == 1) << "what else is in the row stays";
}

TEST_F(RewardCards, AmountsReadAsOneNumberOrARange) {
    // A range is written with both ends, and a fixed amount as 3 rather than 3-3.
    for (const auto& [amount, text] : {std::pair{MinMaxInt{2, 5, true}, "2-5"}, {MinMaxInt::Exactly(3), "3"}})
        EXPECT_EQ(RewardViewController::GetFormattedAmount(amount), text);
}

TEST_F(RewardCards, AKindThatACardCannotShowLeavesItWithoutAPicture) {
    const Ref<RewardViewController> card = Assets::Get<Template>("screens/rewards/RewardCard")
                                               .Instantiate(Instantiate("<Canvas/>"))
                                               ->GetComponent<RewardViewController>();
    const Ref<Image> icon = card->GetNode().Find("icon")->GetComponent<Image>();
    card->SetupReward(FromAuthoredJson<RewardDataPtr>(ParseJson(R"({"kind": "Currency", "Currency": "gold"})")));
    // The picture has to be there first; otherwise its absence after the second reward would prove
    // nothing.
    ASSERT_TRUE(icon->GetSprite());

    card->SetupReward(FromAuthoredJson<RewardDataPtr>(ParseJson(R"({"kind": "Feature", "Feature": "gear"})")));
    EXPECT_FALSE(icon->GetSprite()) << "not the gold of the card's last reward";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is not implemented")));
}

TEST_F(RewardCards, TheMatchFrameShowsNoCardWhenNothingIsAtStake) {
    Get<GameInfo>()->GameModeTrigger.reset();
    const Ref<Node> root = Instantiate(R"(<Canvas><Panel id="holder"/>
        <RewardDisplayFrame rewardViewHolder="holder" currencyRewardView="screens/rewards/RewardCard"
            gearRewardView="screens/rewards/RewardCard" chestRewardView="screens/rewards/RewardCard"
            costumeRewardView="screens/rewards/RewardCard" costumeFragRewardView="screens/rewards/RewardCard"
            trailAndSmashRewardView="screens/rewards/RewardCard"/></Canvas>)");
    BindingScope::Inject(root->GetComponent<RewardDisplayFrame>());
    Step();
    EXPECT_TRUE(root->GetComponentsInChildren<RewardViewController>().empty());

    Get<GameInfo>()->GameModeTrigger = App::GameModeTrigger::Campaign;
    // The frame is injected anew in each round, so that it reads the changed GameInfo again.
    BindingScope::Inject(root->GetComponent<RewardDisplayFrame>());
    Step();
    EXPECT_TRUE(root->GetComponentsInChildren<RewardViewController>().empty()) << "a win that pays no trophies";

    // A campaign match is played for the trophies that its tour pays for a win.
    CurrencyRewardData gold;
    gold.Currency = &Assets::Get<CurrencyData>("gold");
    gold.Amount = MinMaxInt::Exactly(45);
    CurrencyRewardData trophies;
    trophies.Currency = &Assets::Get<CurrencyData>("trophy");
    trophies.Amount = MinMaxInt::Exactly(30);
    // The gold stands in both lists and the trophies only in the first. One card in the end means
    // that the gold was passed over, and its icon and the number 30 show that it is the trophies'
    // card.
    Get<GameInfo>()->SetRewards({gold, trophies}, {gold});
    BindingScope::Inject(root->GetComponent<RewardDisplayFrame>());
    Step();
    const auto cards = root->GetComponentsInChildren<RewardViewController>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.front()->GetNode().Find("icon")->GetComponent<Image>()->GetSprite(), trophies.Currency->Icon);
    EXPECT_EQ(cards.front()->GetNode().Find("countText")->GetComponent<Label>()->GetPlainText(), "30");
}

} // namespace
