/*
 * Tests the screen that reveals a won reward, from its opening to its closing. The tests grant the
 * reward first and reveal it afterwards, since the screen only displays what the player already
 * has: a counter starts at the balance less the reward and runs up to the balance. Reveal opens
 * the screen in a shared frame and lets it settle, Tap and Step then act on it, and the queries
 * read the labels, the flying icons and the save. A second fixture adds the menu's live previews
 * for trails and smash effects.
 */
#include "app/economy/CurrencyBar.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/economy/flow/UIFlowHandler.h"
#include "core/currency/CurrencySave.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundControllerSmashFX.h"
#include "rewards/customization/previews/BackgroundControllerTrail.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"

namespace {

using namespace LuckySpinSystem;

class LuckySpinReward : public Testing::ProjectTest {
protected:
    // The project has to run before the frame is made, and the two steps let the new frame settle
    // before a test opens a screen in it.
    void SetUp() override {
        StartProject();
        frame = MakeFrame({"screens/shop/LuckySpinReward", "screens/Toast"});
        Step(2);
    }

    // Opens the screen for a reward and returns it once its opening has had 0.6 s to play. It
    // grants nothing: a test that checks balances changes them itself beforehand.
    Ref<LuckySpinRewardScreen> Reveal(RewardInfoPtr reward) {
        const Ref<LuckySpinRewardScreen> screen = Await(
            frame->OpenAsync<LuckySpinRewardScreen>({.RewardInfo = std::move(reward), .Placement = "reward_path"}));
        // A screen that the frame hands out again may still carry the subscription of an earlier
        // reveal. A second one would count a single closing twice.
        if (!screen->OnClose.HasSubscribers())
            screen->OnClose.Subscribe(screen, [this] { ++closes; });
        RunFor(0.6);
        return screen;
    }

    // A text that is found but hidden counts as not shown. If several nodes carry the text, the
    // first one decides.
    static bool IsShown(std::string_view text) {
        const auto found = UiQuery::FindByText(text);
        return !found.empty() && UiQuery::IsShown(*found.front());
    }
    // Clicks the button that encloses the first node with this text, without checking that it is
    // visible.
    static void Tap(std::string_view text) { UiQuery::FindByText(text).at(0)->GetComponentInParent<Button>()->Click(); }
    static float Gold() { return Get<CurrencySave>()->GetValue("gold"); }
    /// Whether the bar of that currency, on this screen, reads that amount.
    static bool BarShows(const char* uid, float amount) {
        // Compared with a label's whole text, so a bar that reads 1500 is not taken for one that
        // reads 500.
        const std::string text = fmt::format("{}", static_cast<int>(amount));
        bool found = false;
        UiQuery::FindById(uid).at(0)->ForEachNode([&](Node& node) {
            if (const Ref<Label> label = node.GetComponent<Label>(); label && label->GetText() == text)
                found = true;
        });
        return found;
    }

    Ref<UIFrame> frame;
    // Counts closings over the whole test, across several reveals.
    int closes = 0;
};

// Goes through four ways of leaving the screen after a claim. In each of them the save must end at
// exactly 500 more than before, and the screen must close once.
TEST_F(LuckySpinReward, GrantedCoinsOnlyFlyAndTheirBarCountsUpAsTheyLand) {
    enum class Leave { LetThemLand, SkipAtOnce, SkipAfterTheFirst, CloseAtOnce };
    const CurrencyData* gold = Assets::Get<CurrencyDatabase>().Gold();
    for (const Leave leave : {Leave::LetThemLand, Leave::SkipAtOnce, Leave::SkipAfterTheFirst, Leave::CloseAtOnce}) {
        // Read anew in each round, since the 500 of the earlier rounds stay in the save.
        const float before = Gold();
        // As whoever opens it has done.
        Get<CurrencySave>()->ChangeCurrency(gold->Uid, 500, "test");
        const Ref<LuckySpinRewardScreen> screen = Reveal(std::make_shared<CurrencyRewardInfo>(gold, 500));
        ASSERT_TRUE(IsShown("500"));
        EXPECT_TRUE(BarShows("gold", before)) << "the balance before, until the coins land";
        Tap("CLAIM");
        // The claim needs a step to set the coins flying; skipping or closing then meets them in
        // the air.
        Step();
        if (leave == Leave::SkipAtOnce)
            Tap("SKIP");
        if (leave == Leave::CloseAtOnce)
            screen->Close();
        if (leave == Leave::SkipAfterTheFirst) {
            // The bar leaves its old amount when the first coin lands, so this waits for a state
            // in which some coins have landed and others may still be flying.
            ASSERT_TRUE(RunUntil([&] { return !BarShows("gold", before); }, 5)) << "counting on from the first";
            Tap("SKIP");
        }
        RunUntil([&] { return !screen->IsOpened(); }, 10);
        // Time for leftover icons to land or to close the screen again, which the checks below
        // would notice.
        RunFor(2);
        EXPECT_EQ(Gold(), before + 500) << "the screen neither adds nor takes " << static_cast<int>(leave);
        EXPECT_FALSE(screen->IsOpened());
        // The icons in the air stop as the screen goes, and that closes it no second time.
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << static_cast<int>(leave);
    }
    // One closing for each of the four ways, with none doubled by a late coin.
    EXPECT_EQ(closes, 4);
}

TEST_F(LuckySpinReward, FlyingIconsAreAsManyAsAnywhereElseAndLookLikeTheirCurrency) {
    const auto& currencies = Assets::Get<CurrencyDatabase>();
    for (const auto& [currency, amount] : {std::pair{currencies.Gold(), 500}, {currencies.Gem(), 100}}) {
        const Ref<LuckySpinRewardScreen> screen = Reveal(std::make_shared<CurrencyRewardInfo>(currency, amount));
        Tap("CLAIM");
        Step();
        std::vector<Ref<UIFlowHandler>> flying;
        for (const Ref<Node>& node : UiQuery::FindByComponent("UIFlowHandler")) {
            // The search can also find handlers that are idle, so those that are not playing are
            // passed over.
            if (const Ref<UIFlowHandler> flow = node->GetComponent<UIFlowHandler>(); flow->IsPlaying())
                flying.push_back(flow);
        }
        ASSERT_EQ(flying.size(), 1u) << currency->Uid;
        // The expected count comes from the service's own rule and not from a number written here,
        // so a change to that rule needs no change in this test.
        EXPECT_EQ(flying.front()->count, CurrencyFlowService::GetFlowAmount(amount, *currency)) << currency->Uid;
        EXPECT_EQ(flying.front()->sprite, currency->Flight->particleSprite) << currency->Uid;
        // The flow has to be gone before the next currency's turn, or two handlers could be
        // playing and the size check would fail.
        screen->Close();
        RunFor(1);
    }
}

TEST_F(LuckySpinReward, ClaimedTicketsFlyToTheTicketBar) {
    // The ticket bar is the landing's, which shows once tickets pay for something: the road opens the challenges
    // before it hands any out.
    Get<CurrencySave>()->ChangeCurrency("trophy", 360, "test");
    // Takes in the trophies added above; the unlocking depends on it, and with it the ticket bar.
    Get<Progression::RewardPathUnlockInfo>()->UpdateInfos();
    const CurrencyData* ticket = Assets::Get<CurrencyDatabase>().Ticket();
    Get<CurrencySave>()->ChangeCurrency(ticket->Uid, 3, "test");
    // Read after the grant and before the reveal, so that it must still hold once the tickets have
    // landed.
    const float after = Get<CurrencySave>()->GetValue(ticket->Uid);
    Reveal(std::make_shared<CurrencyRewardInfo>(ticket, 3));
    Tap("CLAIM");
    Step();
    const Ref<Node> ticketBar = UiQuery::FindById("ticket").at(0);
    ASSERT_TRUE(UiQuery::IsShown(*ticketBar));
    std::vector<Ref<Node>> targets;
    for (const Ref<Node>& node : UiQuery::FindByComponent("UIFlowHandler")) {
        if (const Ref<UIFlowHandler> flow = node->GetComponent<UIFlowHandler>(); flow->IsPlaying())
            targets.push_back(flow->target.Get());
    }
    // Exactly one flow may be playing, and its target has to be the one inside the visible ticket
    // bar.
    EXPECT_THAT(targets, testing::ElementsAre(ticketBar->GetComponentInChildren<CurrencyBar>()->GetFlowTarget()));
    RunFor(3);
    EXPECT_EQ(Get<CurrencySave>()->GetValue(ticket->Uid), after);
}

TEST_F(LuckySpinReward, FragmentsFillTheCostumesBarAndOpenItsLockOnceItIsWhole) {
    const auto& costume = Assets::Get<CustomizationSystem::CostumeData>("rookie");
    ASSERT_EQ(costume.FragmentCount, 10);
    const Ref<CustomizationSystem::CustomizationService> cosmetics = Get<CustomizationSystem::CustomizationService>();
    // The 12 fragments include the 5 revealed below, so the bar starts at 12 - 5 = 7. Three more
    // make the costume whole at 10, and so 3 shards fly instead of 5.
    cosmetics->AddCostumeFragment("rookie", 12);
    cosmetics->CompleteCostume(costume);

    const Ref<LuckySpinRewardScreen> screen = Reveal(std::make_shared<Rewards::CostumeFragmentRewardInfo>(&costume, 5));
    EXPECT_TRUE(IsShown("7/10"));
    // While the bar fills, the screen offers to skip; claiming comes when it is done.
    EXPECT_TRUE(IsShown("SKIP"));
    EXPECT_FALSE(IsShown("CLAIM"));
    EXPECT_EQ(UiQuery::FindByComponent("LuckySpinRewardShardFlow").size(), 3u) << "only those that still count fly";

    RunFor(4);
    EXPECT_TRUE(IsShown("12/10"));
    EXPECT_TRUE(IsShown("EQUIP"));
    EXPECT_TRUE(IsShown("CLAIM"));
    // Equipping is a way out as well: it puts the costume on and closes the screen without a
    // claim.
    Tap("EQUIP");
    Step();
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(cosmetics->GetActiveCostume()->Id, "rookie");
}

TEST_F(LuckySpinReward, ClosingMidwayLeavesNothingOfTheFragmentsRunning) {
    const auto& costume = Assets::Get<CustomizationSystem::CostumeData>("viking");
    Get<CustomizationSystem::CustomizationService>()->AddCostumeFragment("viking", 4);
    const Ref<LuckySpinRewardScreen> screen = Reveal(std::make_shared<Rewards::CostumeFragmentRewardInfo>(&costume, 4));
    const auto shards = UiQuery::FindByComponent("LuckySpinRewardShardFlow");
    ASSERT_EQ(shards.size(), 4u);
    // Makes sure that something is in motion, as otherwise the checks after the closing would
    // prove nothing.
    EXPECT_TRUE(Tweens::IsTweening(shards.front()));

    screen->Close();
    Step(2);
    // A reference to a destroyed node tests as false, even though the list still holds it.
    for (const Ref<Node>& shard : shards)
        EXPECT_FALSE(shard) << "spent shards go with the screen";
    // Longer than a step or two, so that a callback left behind would have time to raise an error
    // or close the screen again.
    RunFor(3);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(TakeErrors().empty());

    // The next reveal starts clean.
    Reveal(std::make_shared<Rewards::CostumeFragmentRewardInfo>(&costume, 1));
    EXPECT_TRUE(IsShown("3/10")) << "4 owned, one of them new";
}

} // namespace

namespace {

/// The same screen in the menu, where the live previews are there to show what was won.
class LuckySpinRewardInMenu : public LuckySpinReward {
protected:
    // Repeats the base set-up instead of calling it, with the previews created between the
    // project's start and the frame.
    void SetUp() override {
        StartProject();
        previews = Instantiate(R"(<Node><Include template="menu/previews/Previews"/></Node>)");
        frame = MakeFrame({"screens/shop/LuckySpinReward", "screens/Toast"});
        Step(2);
    }

    Ref<Node> previews;
};

TEST_F(LuckySpinRewardInMenu, ATrailOrSmashEffectPlaysLiveUntilTheScreenCloses) {
    const auto& cosmetics = Assets::Get<CustomizationSystem::CustomizationDatabase>();
    const Ref<Main::BackgroundController> trail = previews->GetComponentInChildren<Main::BackgroundControllerTrail>();
    const Ref<Main::BackgroundController> smash = previews->GetComponentInChildren<Main::BackgroundControllerSmashFX>();
    // Both previews must have finished loading before a reward is revealed.
    ASSERT_TRUE(RunUntil([&] { return trail->IsReady() && smash->IsReady(); }));

    // Both controllers are held by their common base type, so one loop can check the trail and the
    // smash effect alike.
    const std::pair<RewardInfoPtr, Ref<Main::BackgroundController>> cases[] = {
        {std::make_shared<Rewards::TrailRewardInfo>(cosmetics.Trails.at(3)), trail},
        {std::make_shared<Rewards::SmashFXRewardInfo>(cosmetics.SmashFXs.at(2)), smash}};
    for (const auto& [reward, preview] : cases) {
        const Ref<LuckySpinRewardScreen> screen = Reveal(reward);
        EXPECT_TRUE(preview->GetStatus());
        const auto images = screen->GetNode().GetComponentsInChildren<RawImage>();
        // The first condition matters: without it an image that has no texture would match a
        // preview that has none either.
        EXPECT_TRUE(std::ranges::any_of(images, [&](const Ref<RawImage>& image) {
            return image->texture && image->texture == preview->GetRenderTexture();
        })) << "its picture is the live one";
        Tap("CLAIM");
        RunFor(0.6);
        EXPECT_FALSE(preview->GetStatus());
        // Tweens are looked up by the object they act on, so the controller and each node below it
        // have to be asked separately.
        bool isRunning = Tweens::IsTweening(preview);
        preview->GetNode().ForEachNode([&](Node& node) { isRunning |= Tweens::IsTweening(Ref<Node>{&node}); });
        EXPECT_FALSE(isRunning) << "nothing runs on behind the menu";
    }
}

} // namespace
