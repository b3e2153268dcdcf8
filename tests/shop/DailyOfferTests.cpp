/*
 * Tests the daily offers on their way from a live-ops event to the shop and on to the player's
 * balance. Most tests hand an event to the DailyOffers configuration through Activate, then read
 * from ShopService which offers it now holds. What was refused shows up as warnings, and taking
 * these empties the list, so a check sees just what came since the last one. Other tests set
 * offers on the service directly to compare priorities, or grant an offer through DailyOfferClaims
 * and compare the balance before and after.
 */
#include "content/liveops/ILiveOpsService.h"
#include "rewards/RewardsTest.h"
#include "shop/catalogue/DailyOfferConfigs.h"
#include "shop/catalogue/ShopService.h"
#include "shop/packs/DailyOfferClaims.h"
#include "standins/backend/store/Content.h"

namespace Shop {
namespace {

using Content::LiveOps::ActivationType;
using Content::LiveOps::EventConfig;
using Content::LiveOps::EventData;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

/// Remembers which snapshots a feature erased.
struct FakeLiveOps : Object, Content::LiveOps::ILiveOpsService {
    // Ids in the order in which their snapshots were erased; a repeated erasure would appear
    // twice.
    std::vector<std::string> erased;

    void EraseEventSnapshot(const EventData& calendarEvent) override { erased.push_back(calendarEvent.id); }
    void FetchCalendar() override {}
    // The task is already complete, so code that awaits it has nothing to wait for.
    Task<> GetCalendarsByID(std::vector<std::string>) override { return Task<>::Completed(); }
};

// Shares the access to the shop service and to the event configuration. The static helpers look
// both up anew at each call and keep no state of their own between events.
class DailyOfferTest : public Testing::RewardsTest {
protected:
    static Ref<ShopService> Service() { return Get<ShopService>(); }
    static const EventConfig& Config() { return GetEventConfig("DailyOffers"); }

    // Puts the event through the configuration's own Initialize, so its parsing and its handling
    // of the activation type are under test too. The config is either a JSON object or a JSON
    // string that holds the object's text.
    static void Activate(std::string id, Json config, ActivationType activation = ActivationType::Ongoing) {
        Config().Initialize({.id = std::move(id), .templateId = "daily_offers", .config = std::move(config)},
                            activation);
    }

    // Keeps the order in which the service holds the offers, so that callers can compare positions
    // as well as ids.
    static std::vector<std::string> ListOfferIds() {
        std::vector<std::string> ids;
        for (const DailyOffer& offer : Service()->GetDailyOffers().value())
            ids.push_back(offer.OfferId);
        return ids;
    }
};

// Builds one event out of good and bad rows, so that a bad offer is also shown not to take its
// neighbours with it. The expected ids and warnings are derived from the same table: a new row
// needs no other change, unless it goes before the first, which is compared in full at the end.
TEST_F(DailyOfferTest, LeavesOutEachOfferThatCannotBeShownOrGrantedWithOneWarning) {
    struct Row {
        const char* offer;
        /// Empty for an offer that is shown.
        const char* fault;
    };
    // Some rows pass despite a gap: a free offer may name an unknown price currency, since nothing
    // is paid, and a costume may come without an amount. The reward type and the currency are
    // matched without regard to case, as "GOLD" and "Ticket" show.
    const std::vector<Row> rows{
        {R"({"rewardType": "GOLD", "amount": 50, "priceCurrency": "Ticket", "price": 2})", ""},
        {R"({"rewardType": "trail", "id": "flames", "amount": 1, "priceCurrency": "gem", "price": 5})",
         "reward type 'trail' is unknown"},
        {R"({"rewardType": "", "amount": 1, "isFree": true})", "reward type '' is unknown"},
        {R"({"rewardType": "gem", "amount": 5, "priceCurrency": "xp", "price": 5})", "unknown currency 'xp'"},
        {R"({"rewardType": "gem", "amount": 5, "price": 5})", "unknown currency ''"},
        {R"({"rewardType": "gem", "amount": 5, "priceCurrency": "xp", "isFree": true})", ""},
        {R"({"rewardType": "gem", "amount": 5, "isRewarded": true, "rewardedLimit": 2})", ""},
        {R"({"rewardType": "gold", "amount": 5, "priceCurrency": "gem", "price": 0})", "price is nothing or less"},
        {R"({"rewardType": "gold", "amount": 5, "priceCurrency": "gem", "price": -3})", "price is nothing or less"},
        {R"({"rewardType": "gold", "amount": 0, "isFree": true})", "0 is no amount"},
        {R"({"rewardType": "gold", "amount": 2000000, "isFree": true})", "2000000 is no amount"},
        {R"({"rewardType": "chest", "id": "chest_gold", "amount": 101, "isFree": true})", "101 is no amount"},
        {R"({"rewardType": "gear", "id": "frying_pan", "amount": 3, "priceCurrency": "gold", "price": 9})", ""},
        {R"({"rewardType": "gear", "id": "golden_pan", "amount": 3, "priceCurrency": "gold", "price": 9})",
         "unknown gear 'golden_pan'"},
        {R"({"rewardType": "chest", "id": "chest_lead", "amount": 1, "isFree": true})", "unknown chest 'chest_lead'"},
        {R"({"rewardType": "costume", "id": "ninja", "priceCurrency": "gem", "price": 90})", ""},
        {R"({"rewardType": "costume", "id": "mime", "priceCurrency": "gem", "price": 90})", "unknown costume 'mime'"},
        {R"({"rewardType": "CostumeFragment", "id": "", "amount": 3, "isFree": true})", "unknown costume ''"},
        {R"({"rewardType": "gold", "amount": 5, "isFree": true, "iconKey": "../../saves"})", "no content key"},
        {R"({"rewardType": "gold", "amount": "lots", "isFree": true})", "amount"},
        {R"(7)", "expected an object"},
    };
    Json offers = Json::array();
    std::vector<std::string> shown;
    std::vector<testing::Matcher<std::string>> expectedWarnings;
    // An id takes its number from the place in the event's list, with the left-out rows counted.
    // The rows shown here are therefore day_0, day_5, day_6, day_12 and day_15, and not day_0 to
    // day_4.
    for (std::size_t place = 0; place < rows.size(); ++place) {
        offers.push_back(ParseJson(rows[place].offer));
        const std::string id = fmt::format("day_{}", place);
        // Looks at the first character: an empty text begins with its terminating zero, which
        // counts as false.
        if (*rows[place].fault)
            expectedWarnings.push_back(AllOf(HasSubstr("'" + id + "' is left out"), HasSubstr(rows[place].fault)));
        else
            shown.push_back(id);
    }
    Activate("day", Json{{"offers", offers}});

    // The ids must match in order, while the warnings may come in any order but must match one to
    // one, so a second warning about the same offer would fail.
    EXPECT_THAT(ListOfferIds(), ElementsAreArray(shown)) << "the others keep their places in their ids";
    EXPECT_THAT(TakeWarnings(), UnorderedElementsAreArray(expectedWarnings)) << "without --verbose too";

    Activate("day", Json{{"offers", offers}});
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << "every retry of a start-up hands the event over again: once is enough";
    // "GOLD" from the first row has become a currency reward with the id "gold", and the price
    // currency has become a pointer to the loaded ticket asset.
    EXPECT_EQ(Service()->GetDailyOffers()->front(), (DailyOffer{.OfferId = "day_0",
                                                                .RewardType = RewardType::Currency,
                                                                .Id = "gold",
                                                                .Amount = 50,
                                                                .PriceCurrency = &Assets::Get<CurrencyData>("ticket"),
                                                                .Price = 2}));
}

// A refused event must neither replace the offers nor announce any. The test therefore watches
// both the service's state and its signal.
TEST_F(DailyOfferTest, AnEventThatDoesNotParseLeavesTheShopAsItWas) {
    std::vector<std::vector<DailyOffer>> published;
    // Keeps a copy of each published list, so that the number of announcements can be checked
    // along with their content.
    Service()->OnDailyOffersReady.Subscribe(
        Service(), [&](const std::vector<DailyOffer>& offers) { published.push_back(offers); });
    Activate("monday", ParseJson(R"({"offers": [{"rewardType": "gold", "amount": 5, "isFree": true}]})"));

    // Each stays off with one line, and the day's offers stay as they were.
    for (const char* config : {R"({"offers": 7})", R"([1, 2])", R"("{\"offers\": [")", R"(12)"}) {
        // The third config is valid JSON as a whole, namely a string, but the text inside it
        // breaks off. It fails at the second parse, not in ParseJson.
        Activate("broken", ParseJson(config));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("stays off"))) << config;
    }
    Activate("", Json::object());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("stays off")))
        << "offers without an event id would share their ids";
    EXPECT_THAT(ListOfferIds(), ElementsAre("monday_0"));
    // The one announcement is monday's: none of the five refused events, the one without an id
    // included, has raised the signal.
    EXPECT_EQ(published.size(), 1u);

    // The backend may send the configuration as its text; one without offers publishes none.
    Activate("tuesday", R"({"offers": [{"rewardType": "gem", "amount": 1, "isRewarded": true}]})");
    EXPECT_THAT(ListOfferIds(), ElementsAre("tuesday_0"));
    // An empty object counts as a valid event without offers. Unlike a broken one it replaces
    // tuesday's, and an empty list is published.
    Activate("wednesday", Json::object());
    EXPECT_EQ(Service()->GetOfferId(), "wednesday");
    EXPECT_THAT(published.back(), IsEmpty());
}

// Of the events that run at once the one of the highest priority is shown, and of equal ones the last activated.
TEST_F(DailyOfferTest, TheEventOfTheHighestPriorityIsShown) {
    // Goes straight to the service, because the order of priorities does not depend on what an
    // event contains.
    const auto offer = [](std::string id, int priority) {
        Service()->SetDailyOffers({.EventId = std::move(id)}, priority);
    };
    offer("low", 1);
    offer("high", 2);
    EXPECT_EQ(Service()->GetOfferId(), "high");
    // Arriving later does not help a lower priority: 1 against the 2 of "high" changes nothing.
    // "later" then wins with an equal 2.
    offer("lower", 1);
    EXPECT_EQ(Service()->GetOfferId(), "high");
    offer("later", 2);
    EXPECT_EQ(Service()->GetOfferId(), "later");
}

TEST_F(DailyOfferTest, AnEarlyEventWaitsAndAnExpiredOneIsForgotten) {
    // Bound before the first activation, so that the erasure below reaches this fake and is
    // recorded.
    const auto liveOps = Scope().InstantiateAndBind<FakeLiveOps, Content::LiveOps::ILiveOpsService>();
    // An early event sets no offers yet and keeps its snapshot.
    Activate("friday", Json::object(), ActivationType::Early);
    EXPECT_FALSE(Service()->GetDailyOffers());
    EXPECT_TRUE(liveOps->erased.empty());

    Activate("thursday", R"({"offers": 7})", ActivationType::Expired);
    EXPECT_FALSE(Service()->GetDailyOffers()) << "an expired event's offers are not read, nor shown";
    EXPECT_THAT(liveOps->erased, ElementsAre("thursday"));
}

// Guards the shipped content against the parser's rules. A typing error in one offer would not
// stop the game, since that offer is merely left out, so the test compares counts and warnings
// instead.
TEST_F(DailyOfferTest, EveryOfferThatTheBackendShipsIsShown) {
    const Standins::Backend::Content shipped = Standins::Backend::Content::LoadInstalled();
    const auto entry =
        std::ranges::find(shipped.calendarEntries, "daily_offers", &Standins::Backend::CalendarEntry::id);
    // Must end the test here if the entry is missing, since the lines below dereference the
    // iterator.
    ASSERT_NE(entry, shipped.calendarEntries.end());
    EXPECT_EQ(entry->templateId, Config().TemplateId);
    EXPECT_EQ(entry->period, 86'400) << "so that a player meets them on the first day, and fresh ones every day";
    for (const Json& config : entry->configs) {
        Activate("day", config);
        // A left-out offer makes the service's list shorter than the one in the config, so equal
        // sizes mean that none was dropped.
        EXPECT_EQ(Service()->GetDailyOffers()->size(), config["offers"].size()) << config.dump();
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // Over the days of its rotation, the section shows a player every kind of card it has.
    std::set<std::string> kinds;
    for (const Json& config : entry->configs) {
        Activate("kinds", config);
        for (const DailyOffer& offer : *Service()->GetDailyOffers()) {
            // Currency rewards are told apart by their currency, as in "currency gold"; for the
            // others, which have none, the name of the reward type is enough.
            const CurrencyData* currency = GetCurrency(offer);
            kinds.insert(currency ? "currency " + currency->Uid : std::string{EnumName(offer.RewardType)});
            // The price currency is read last, when the offer is neither free nor rewarded,
            // because such offers need not have one.
            kinds.insert(offer.IsFree ? "free" : offer.IsRewarded ? "rewarded" : "paid " + offer.PriceCurrency->Uid);
        }
    }
    // A superset is enough, so new kinds of offers can be shipped without a change here.
    EXPECT_THAT(kinds, testing::IsSupersetOf({"free", "rewarded", "paid gold", "paid gem", "currency gold",
                                              "currency gem", "Chest", "Gear", "Costume", "CostumeFragment"}));
}

// The rolls come back for display, but their content must already be in the balance, so that a
// player who leaves during the reveal loses nothing.
TEST_F(DailyOfferTest, EveryChestOfAnOfferIsGrantedBeforeAnyIsShown) {
    const float gold = GetBalance("gold");
    const auto claims = Get<DailyOfferClaims>();
    const std::vector<RewardInfos> rolls =
        claims
            ->GrantPurchase({.OfferId = "day_0", .RewardType = RewardType::Chest, .Id = "chest_wood", .Amount = 3},
                            DailyOfferClaims::Paid)
            .chests;

    ASSERT_EQ(rolls.size(), 3u);
    int rolledGold = 0;
    for (const RewardInfos& roll : rolls) {
        EXPECT_FALSE(roll.empty());
        // Chests may hold other rewards too; the cast gives null for these, and they are left out
        // of the sum.
        for (const RewardInfoPtr& reward : roll)
            if (const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(reward.get());
                currency && currency->Currency->Uid == "gold")
                rolledGold += currency->Amount;
    }
    // Without any gold in the rolls the comparison below would hold even if nothing had been
    // granted.
    EXPECT_GT(rolledGold, 0);
    EXPECT_EQ(GetBalance("gold"), gold + static_cast<float>(rolledGold)) << "all of it is the player's already";

    // A plain currency offer has no chest to open, so the list of rolls stays empty.
    EXPECT_TRUE(claims
                    ->GrantPurchase({.OfferId = "day_1", .RewardType = RewardType::Gold, .Id = "gold", .Amount = 3},
                                    DailyOfferClaims::Paid)
                    .chests.empty());
}

} // namespace
} // namespace Shop
