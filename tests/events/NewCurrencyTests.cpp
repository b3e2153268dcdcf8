/*
 * Adds a currency called star as data alone and follows it through the places that show or grant
 * it: the shop, a daily offer, the season pass, the rewarded meter and the lucky spin. SetUp
 * writes its row into the currency table before the base fixture starts up. Most grant tests then
 * parse the source's own content, check the reward that comes out and pass it to GiveRewards,
 * after which the balance tells whether it arrived; the lucky spin grants through its claim
 * instead.
 */
#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "combat/gear/GearData.h"
#include "engine/assets/AssetFiles.h"
#include "engine/ui/UiQuery.h"
#include "events/rewarded_meter/RewardedMeterEvent.h"
#include "events/season_pass/SeasonPassEventConfig.h"
#include "events/season_pass/screens/SeasonPassScreen.h"
#include "framework/configs/ConfigRules.h"
#include "rewards/RewardsTest.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/EnumExtensions.h"
#include "shop/catalogue/ProductParser.h"
#include "shop/packs/LuckySpinClaim.h"
#include "shop/screens/ShopInfoScreen.h"
#include "shop/screens/ShopRewardSequence.h"

namespace {

using Shop::RewardType;
using EventRules = VornGames::Framework::Configs::ConfigRules<Content::LiveOps::EventData>;

/// A currency that nothing in the code knows of: a row of the table, with a bar and a flight, and nothing else.
class NewCurrencyTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        Json table = ParseJson(AssetFiles::Read("data/currencies.json"));
        table["star"] = ParseJson(R"({
            "Title": "Stars", "FontSpriteName": "gem", "Icon": "currency/gem", "InitialValue": 0,
            "Bar": {"Template": "screens/parts/CurrencyBar", "Width": 250},
            "Flight": {"particleSprite": "currency/gem", "trailColor": "white 0.55", "size": 84}})");
        // In place before RewardsTest::SetUp, so that whatever starts there reads a table that
        // already has star. The other rows are kept as they were read.
        AddAssetFile("data/currencies.json", table.dump());
        RewardsTest::SetUp();
        // A season is running, so that the pass's screen may open.
        SetServerTime();
        // Began a day ago and ends in twenty days, so it is running now. The numeric rewardType 10
        // is the form that ParseConfig turns into RewardType::Currency, as the season pass test
        // checks.
        GetEventConfig("SeasonPass")
            .Initialize({.id = "season",
                         .templateId = "season_pass",
                         .config = ParseJson(R"({"seasonPassData": [
                             {"currencyRequirement": 10, "reward": {"rewardType": 10, "id": "star", "amount": 4}}]})"),
                         .startDateSec = Clock::GetUnixTime() - 86'400,
                         .endDateSec = Clock::GetUnixTime() + 86'400 * 20},
                        Content::LiveOps::ActivationType::Ongoing);
        // Screens of the menu that give rewards, with their reveals above them.
        frame = MakeFrame({"screens/events/season_pass/SeasonPass", "screens/rewards/RewardSequence",
                           "screens/shop/LuckySpinReward", "screens/shop/ShopInfo"});
        // The node on which GiveRewards builds its reward sequences, inside the frame's canvas.
        host = Node::Create("host", &frame->GetCanvasRoot());
        Step();
    }

    /// As the pass and the meter do, and the shop for what it sells: everything granted before anything shows.
    void GiveRewards(std::vector<Shop::Reward> rewards, std::vector<Ref<CurrencyBar>> bars = {}) {
        // Lives until the end of this call, so the task should be finished by then. A single Step
        // has to be enough, and callers read balances as soon as this returns.
        const Owned<Shop::UI::ShopRewardSequence> sequence =
            InjectionContainer::GetInjector().Instantiate<Shop::UI::ShopRewardSequence>(host, std::move(bars));
        const Task<> shown = sequence->GiveRewards("test", std::move(rewards));
        Step();
        EXPECT_TRUE(shown.IsDone()) << "with nothing to fly with outside the menu, a currency shows nothing";
    }

    /// What the live events' rules refuse in a running event of that template, as the calendar client asks before it
    /// hands the event over.
    static std::vector<std::string> Problems(std::string templateId, std::string_view config) {
        // Dated from a day ago until a day ahead, so that the event counts as running. An empty
        // result means that the rules accept the config.
        const Content::LiveOps::EventData event{.id = "event_1",
                                                .templateId = std::move(templateId),
                                                .config = ParseJson(config),
                                                .startDateSec = Clock::GetUnixTime() - 86'400,
                                                .endDateSec = Clock::GetUnixTime() + 86'400};
        return EventRules::FindProblems(event, "the event");
    }

    // Returns a reference into the given vector, which must outlive it. A wrong size is recorded
    // as a failure without stopping, and at() then throws on an empty vector instead of reading
    // past its end.
    static const Shop::Reward& Only(const std::vector<Shop::Reward>& rewards) {
        EXPECT_EQ(rewards.size(), 1u);
        return rewards.at(0);
    }

    Ref<UIFrame> frame;
    Ref<Node> host;
};

TEST_F(NewCurrencyTest, FliesAsItsRowSays) {
    const CurrencyData& star = Assets::Get<CurrencyData>("star");
    // The 84 is the size written in SetUp's row, so the flight takes it from the table.
    EXPECT_EQ(CurrencyFlowService::GetFlowParameters(star).size, 84);
    EXPECT_EQ(CustomizationSystem::EnumExtensions::ToLuckySpinRewardType(RewardType::Currency),
              LuckySpinRewardType::Currency);
}

TEST_F(NewCurrencyTest, ANewPlayerIsGivenItsInitialValueByItsRowAlone) {
    // A balance of 0 alone would say little about whether the row was applied, so the save must
    // hold an entry for star too.
    EXPECT_TRUE(Get<CurrencySave>()->GetCurrencies().Contains("star")) << "though no reward list orders it";
    EXPECT_EQ(GetBalance("star"), 0);
}

TEST_F(NewCurrencyTest, TheShopSellsIt) {
    const Shop::ProductParser parser{Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>(),
                                     Assets::Get<CustomizationSystem::CustomizationDatabase>()};
    // The product's type is gem, yet its items name star: the reward takes its id and amount from
    // the items.
    const std::optional<Shop::Product> product =
        parser.Parse(VornGames::Framework::VornHalyx::HalyxIAPProduct{FromJson<Halyx::Billing::Product>(ParseJson(R"({
            "virtualProductName": "stars", "items": {"star": 30},
            "price": {"currencyCode": "USD", "micros": 990000, "localizedText": "$0.99"},
            "properties": {"type": "gem", "label": "Stars", "icon": "shop/gems_handful", "visual": "gem_pack_card"}})"))});
    ASSERT_TRUE(product);
    EXPECT_EQ(Only(product->rewards), (Shop::Reward{RewardType::Currency, "star", 30}));
    GiveRewards(product->rewards);
    EXPECT_EQ(GetBalance("star"), 30);
}

TEST_F(NewCurrencyTest, ADailyOfferOfItShowsItInItsPopup) {
    frame->Open<Shop::UI::ShopInfoScreen>(
        Shop::IShopPack{Shop::DailyOffer{.RewardType = RewardType::Currency,
                                         .Id = "star",
                                         .Amount = 7,
                                         .PriceCurrency = &Assets::Get<CurrencyData>("gem"),
                                         .Price = 5,
                                         .Label = "Stars today"}});
    Step(2);
    // A missing node counts as not shown, which also keeps front() off an empty vector. So the
    // last check passes whether the second slot is hidden or absent.
    const auto shown = [](std::string_view id) {
        const std::vector<Ref<Node>> found = UiQuery::FindById(id);
        return !found.empty() && UiQuery::IsShown(*found.front());
    };
    ASSERT_TRUE(shown("contentAmount1"));
    EXPECT_EQ(UiQuery::FindById("contentAmount1").front()->GetComponent<Label>()->GetPlainText(), "7");
    EXPECT_EQ(UiQuery::FindById("contentItem1").front()->GetComponent<Image>()->GetSprite(),
              Assets::Get<CurrencyData>("star").Icon);
    EXPECT_FALSE(shown("contentAmount2"));
}

TEST_F(NewCurrencyTest, TheSeasonPassGrantsIt) {
    constexpr std::string_view Season = R"({"seasonPassData": [
        {"currencyRequirement": 10, "reward": {"rewardType": 10, "id": "star", "amount": 4}}]})";
    EXPECT_THAT(Problems("season_pass", Season), ::testing::IsEmpty());
    const Json levels = ParseJson(Season);
    const auto parsed = Events::SeasonPass::SeasonPassEventConfig::ParseConfig(
        levels,
        {Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>(),
         Assets::Get<CustomizationSystem::CustomizationDatabase>()},
        "season");
    // An ASSERT, since the lines below index the first level.
    ASSERT_EQ(parsed.seasonPassData.size(), 1u);
    EXPECT_EQ(parsed.seasonPassData[0].reward, (Shop::Reward{RewardType::Currency, "star", 4}));
    // The pass's screen has a bar for it, where its reward's flight ends in the menu.
    ReachTour(1);
    const Ref<Events::SeasonPass::UI::SeasonPassScreen> pass = frame->Open<Events::SeasonPass::UI::SeasonPassScreen>();
    Step(2);
    ASSERT_TRUE(pass->IsOpened());
    // The vector belongs to the pass; GiveRewards takes its bars by value, so the sequence works
    // on its own copy of the references.
    const std::vector<Ref<CurrencyBar>>& bars = pass->GetCurrencyBars();
    EXPECT_TRUE(
        std::ranges::any_of(bars, [](const Ref<CurrencyBar>& bar) { return bar->GetCurrency()->Uid == "star"; }));
    GiveRewards({parsed.seasonPassData[0].reward}, bars);
    EXPECT_EQ(GetBalance("star"), 4);
}

TEST_F(NewCurrencyTest, TheRewardedMeterGrantsIt) {
    EXPECT_THAT(Problems("rewarded_meter",
                         R"({"rewards": [{"rewardType": "Currency", "id": "star", "amount": 6, "rewardedCount": 1}]})"),
                ::testing::IsEmpty());
    // The same milestone with a negative amount has to be refused, so the empty answer above
    // cannot come from rules that accept whatever they are given.
    EXPECT_THAT(
        Problems("rewarded_meter",
                 R"({"rewards": [{"rewardType": "Currency", "id": "star", "amount": -6, "rewardedCount": 1}]})"),
        ::testing::Not(::testing::IsEmpty()))
        << "the meter's own rules are asked";
    // The table has no row for moon, so its milestone is dropped while star's is kept, and the
    // parse as a whole still succeeds.
    const Events::RewardedMeterEvent meter = Events::RewardedMeterEvent::Parse(
        {.id = "meter",
         .config = ParseJson(R"({"rewards": [{"rewardType": "Currency", "id": "star", "amount": 6, "rewardedCount": 1},
                                             {"rewardType": "Currency", "id": "moon", "amount": 1, "rewardedCount": 2}]})")},
        Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>());
    ASSERT_EQ(meter.Rewards.size(), 1u) << "no currency is called moon";
    // Clears what the dropped milestone logged before the reward is given.
    TakeWarnings();
    GiveRewards({meter.Rewards[0].reward});
    EXPECT_EQ(GetBalance("star"), 6);
}

TEST_F(NewCurrencyTest, TheLuckySpinGrantsIt) {
    const Ref<LuckySpinSystem::LuckySpinClaim> claim = Scope().Instantiate<LuckySpinSystem::LuckySpinClaim>();
    // Claim grants at once and returns what is to be shown, so this test does without GiveRewards.
    const RewardInfoPtr shown = claim->Claim(
        {.item = {.id = "star", .amount = 3}, .type = LuckySpinRewardType::Currency}, {.id = "spin"}, "paid");
    ASSERT_TRUE(shown);
    // The cast to a reference throws if the reward is of another kind, and comparing addresses
    // checks that it points at the table's own row rather than at a lookalike.
    EXPECT_EQ(dynamic_cast<const CurrencyRewardInfo&>(*shown).Currency, &Assets::Get<CurrencyData>("star"));
    EXPECT_EQ(GetBalance("star"), 3);
}

} // namespace
