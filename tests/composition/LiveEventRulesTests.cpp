/*
 * Takes live events from the installed calendar content, breaks one value at a time and checks
 * that ConfigRules<EventData> answers with one problem that names the event, the field and its
 * limit. The tests of single events pass ExpectRefused a table of replacements; it first shows
 * that the unbroken event has no problems, so that what is found afterwards comes from the
 * replacement. The first test changes the event's own fields, such as its id and times, through
 * lambdas instead. Each case works on a fresh copy of the shipped event, so the order of cases
 * does not matter.
 */
#include "backend/calendar/ILiveOpsCalendarProvider.h"
#include "framework/configs/ConfigRules.h"
#include "game_support/GameTest.h"
#include "standins/backend/store/Content.h"

#include <gmock/gmock.h>

namespace Composition {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using VornGames::Framework::Configs::ConfigRules;
using VornGames::Framework::VornHalyx::EventData;

/// A shipped event's config with one value replaced (or removed, for a null `value`).
struct Hostile {
    // A JSON pointer into the event's config, with list positions counted from 0:
    // "/offers/2/price" is the price of the third offer, which the problem writes as
    // "offers[2].price".
    const char* pointer;
    // Since null stands for removal, a case cannot put a JSON null in the field's place.
    Json value;
    // A part of the expected problem, matched as a substring, so it may leave out the limits or
    // the field where the rest is telling enough.
    const char* problem;
};

// Offers the steps that the tests share: Shipped finds an event, Problems runs the rules on it,
// and ExpectRefused does both for a table of broken values.
class LiveEventRulesTest : public Testing::GameTestBase {
protected:
    /// The first occurrence of the shipped calendar entry of that file, as the backend hands it over.
    static EventData Shipped(const std::string& entryId) {
        for (const auto& entry : Standins::Backend::Content::LoadInstalled().calendarEntries) {
            // The "_1" makes the id that of an occurrence: the entry "daily_offers" gives the
            // event "daily_offers_1", which ExpectRefused looks for in the problems. The entry
            // needs at least one config, as the first is taken unasked.
            if (entry.id == entryId)
                return {.id = entryId + "_1",
                        .name = entry.name,
                        .templateId = entry.templateId,
                        .config = entry.configs.front(),
                        .startDateSec = entry.firstStart,
                        .endDateSec = entry.firstStart + entry.duration};
        }
        // A misspelt entry id stops the test here instead of letting it judge an empty event.
        throw std::invalid_argument{entryId};
    }

    static std::vector<std::string> Problems(const EventData& event) {
        // The second argument is what the problems call the event; ExpectRefused checks that it
        // comes back in the text.
        return ConfigRules<EventData>::FindProblems(event, fmt::format("the live event '{}'", event.id));
    }

    // The parentheses matter: they ask for `count` copies of the element, whereas braces would
    // make a list of two entries, the number and the element.
    static Json Many(const Json& element, std::size_t count) { return Json(Json::array_t(count, element)); }

    /// Each case breaks exactly one rule, named with the field and its limit.
    static void ExpectRefused(const std::string& entryId, const std::vector<Hostile>& cases) {
        const EventData shipped = Shipped(entryId);
        // Without this check a problem that the shipped event already had could pass for the one a
        // case expects.
        EXPECT_THAT(Problems(shipped), IsEmpty()) << entryId;
        for (const Hostile& each : cases) {
            SCOPED_TRACE(fmt::format("{} {}", entryId, each.pointer));
            EventData event = shipped;
            const Json::json_pointer pointer{each.pointer};
            // A member is erased from the object that holds it: for "/challengePath/1/type" the
            // parent is "/challengePath/1" and the erased key is "type". This works for members of
            // objects, not for entries of a list.
            if (each.value.is_null())
                event.config.at(pointer.parent_pointer()).erase(pointer.back());
            else
                event.config[pointer] = each.value;
            const std::vector<std::string> problems = Problems(event);
            // An assertion, because problems[0] is read next; a failure ends the whole table, not
            // just this case. The count also means that a list of 100000 entries has to give one
            // problem, not one for each entry.
            ASSERT_THAT(problems, SizeIs(1));
            EXPECT_THAT(problems[0], HasSubstr(fmt::format("the live event '{}_1'", entryId)));
            EXPECT_THAT(problems[0], HasSubstr(each.problem));
        }
    }
};

TEST_F(LiveEventRulesTest, EveryEventKeepsItsIdItsTimesAndAKnownTemplate) {
    const EventData shipped = Shipped("rewarded_meter");
    // Like ExpectRefused for fields outside the config: the change is made to a copy, and exactly
    // one problem has to come back.
    const auto refused = [&](auto change, const char* problem) {
        EventData event = shipped;
        change(event);
        EXPECT_THAT(Problems(event), ElementsAre(HasSubstr(problem))) << problem;
    };
    refused([](EventData& event) { event.id = "../../escape"; }, "\"id\" has to be 1 to 64 letters");
    // One letter over the limit of 64.
    refused([](EventData& event) { event.id = std::string(65, 'a'); }, "\"id\" has to be 1 to 64 letters");
    refused([](EventData& event) { event.id.clear(); }, "\"id\"");
    refused([](EventData& event) { event.templateId = "flood"; }, "no live event is of the template 'flood'");
    // With such a start, end minus start does not fit in 64 bits. Only the problem of the range is
    // expected, and none about the length of the event.
    refused([](EventData& event) { event.startDateSec = std::numeric_limits<std::int64_t>::min(); },
            "have to lie from 1 to 2147483647");
    refused([](EventData& event) { event.endDateSec = std::numeric_limits<std::int64_t>::max(); },
            "have to lie from 1 to 2147483647");
    // One second too early is enough to be refused.
    refused([](EventData& event) { event.endDateSec = event.startDateSec - 1; }, "comes before its \"startDateSec\"");
    // Three years are 94608000 s, well over the limit of 34560000 s, which is 400 days.
    refused([](EventData& event) { event.endDateSec = event.startDateSec + 3 * 365 * 86'400; },
            "over the limit of 34560000 s");
    refused([](EventData& event) { event.config = Json::array(); }, "\"config\" is not an object");
    refused([](EventData& event) { event.config = "{not json"; }, "\"config\" is text that is no JSON object");
    // The long note makes the config too big. The expected text stops after the first digits of
    // the size, since the others depend on the rest of the shipped config.
    refused([](EventData& event) { event.config["notes"] = std::string(30'000, 'x'); }, "\"config\" is 30");
    // The backend may send the content as the text of an object; it is held to the same rules.
    EventData asText = shipped;
    // dump() gives the object's text, so the config becomes a JSON string that has to be parsed
    // before the rules can look into it.
    asText.config = shipped.config.dump();
    EXPECT_THAT(Problems(asText), IsEmpty());
}

TEST_F(LiveEventRulesTest, DailyOffers) {
    // The long list repeats a valid offer, so that its length alone is wrong. Numbers are judged
    // by type before range: 2e9 is a floating-point value and counts as no whole number, while
    // 2'000'000'000 is an integer and fails the limit of 1000000.
    ExpectRefused("daily_offers",
                  {{"/offers", Many(Shipped("daily_offers").config["offers"][0], 70'000),
                    "\"offers\" has 70000 entries, over the limit of 24"},
                   {"/offers", "all", "\"offers\" is not a list"},
                   {"/offers/1", 7, "\"offers[1]\" is not an object"},
                   {"/offers/0/amount", "lots", "\"offers[0].amount\" is not a whole number"},
                   {"/offers/0/amount", 2e9, "\"offers[0].amount\" is not a whole number"},
                   {"/offers/0/amount", 2'000'000'000, "outside the limits of 0 to 1000000"},
                   {"/offers/2/price", -60, "\"offers[2].price\" is -60"},
                   {"/offers/1/rewardedCooldown", 1e12, "\"offers[1].rewardedCooldown\" is not a whole number"},
                   {"/offers/0/isFree", "yes", "\"offers[0].isFree\" is not true or false"},
                   {"/offers/0/rewardType", 3, "\"offers[0].rewardType\" is not a text"}});
    // An offer that lacks its reward or amount is left out by the shop as it reads the day; the rest of it runs.
    EventData lacking = Shipped("daily_offers");
    // The two gaps are in different offers, so each offer lacks just one field. Had a missing
    // field been a problem here, the list below would hold two.
    lacking.config["offers"][0].erase("amount");
    lacking.config["offers"][1].erase("rewardType");
    EXPECT_THAT(Problems(lacking), IsEmpty());
}

TEST_F(LiveEventRulesTest, TimedChallenges) {
    const Json node = {{"type", "currency"}, {"id", "gold"}, {"amount", 10}};
    // Unlike an offer's missing reward type, a node's missing type is refused. The two texts tried
    // for the challenge id differ in kind: 5 has the wrong type, "no_such_duel" is a text that
    // matches nothing in the game.
    ExpectRefused(
        "timed_rumble_week",
        {{"/challengePath", Many(node, 100'000), "\"challengePath\" has 100000 entries, over the limit of 50"},
         {"/challengePath/0/amount", 2'147'483'647, "\"challengePath[0].amount\" is 2147483647"},
         {"/challengePath/1/type", nullptr, "\"challengePath[1].type\" is missing"},
         {"/challengePath/2", "pow", "\"challengePath[2]\" is not an object"},
         {"/challengeId", 5, "\"challengeId\" is not a text"},
         {"/challengeId", "no_such_duel", "\"challengeId\" names no timed challenge of the game"},
         {"/trophyRequired", -5, "\"trophyRequired\" is -5"}});
}

TEST_F(LiveEventRulesTest, DailyChallenges) {
    // The list may hold up to 10 counts of 1 to 20 each. The value 3 is within those limits, so
    // 100'000 of them break only the rule on length, and 0 is just below the lowest count.
    ExpectRefused("daily_challenges", {{"/challengeId", "no_such_day", "names no daily challenge of the game"},
                                       {"/wallCount", Many(3, 100'000), "over the limit of 10"},
                                       {"/wallCount/0", -5, "\"wallCount[0]\" is -5, outside the limits of 1 to 20"},
                                       {"/wallCount/1", 0, "\"wallCount[1]\" is 0"},
                                       {"/wallCount/2", 2e9, "\"wallCount[2]\" is not a whole number"},
                                       {"/wallCount", Json::array(), "\"wallCount\" is empty"},
                                       {"/wallCount", 3, "\"wallCount\" is not a list"}});
}

TEST_F(LiveEventRulesTest, WinStreakPath) {
    // The 100'000 rounds are empty objects, yet the length is the one problem expected of them.
    ExpectRefused("win_streak_path", {{"/settingsId", 7, "\"settingsId\" is not a text"},
                                      {"/settingsId", std::string(100, 'x'), "over the limit of 64"},
                                      {"/rounds", Many(Json::object(), 100'000), "\"rounds\" has 100000 entries"},
                                      {"/roundMode", 9, "\"roundMode\" is 9"}});
}

TEST_F(LiveEventRulesTest, RewardedMeter) {
    // A shipped milestone is repeated below, so that the long list is wrong in its length only.
    const Json milestone = Shipped("rewarded_meter").config["rewards"][0];
    ExpectRefused("rewarded_meter",
                  {{"/rewards", Many(milestone, 100'000), "\"rewards\" has 100000 entries, over the limit of 20"},
                   {"/rewards/0/amount", 2'000'000'000, "\"rewards[0].amount\" is 2000000000"},
                   {"/rewards/2/amount", 2'147'483'647, "\"rewards[2].amount\" is 2147483647"},
                   {"/rewards/1/rewardedCount", "two", "\"rewards[1].rewardedCount\" is not a whole number"},
                   {"/rewards/1/rewardedCount", 1'000'000, "outside the limits of 0 to 100"},
                   {"/rewards/3/rewardType", nullptr, "\"rewards[3].rewardType\" is missing"},
                   {"/rewards", Json::object(), "\"rewards\" is not a list"}});
}

TEST_F(LiveEventRulesTest, SeasonPass) {
    const Json level = Shipped("season_pass").config["seasonPassData"][0];
    // The fields lie one level deeper here, and the problem spells out the whole way:
    // "/seasonPassData/0/reward/amount" becomes "seasonPassData[0].reward.amount". The reward type
    // is a number in this event, so 42 is refused for its value, whereas daily offers want a text.
    ExpectRefused(
        "season_pass",
        {{"/seasonPassData", Many(level, 1'000), "\"seasonPassData\" has 1000 entries, over the limit of 100"},
         {"/seasonPassData/0/reward/amount", 2'147'483'647, "\"seasonPassData[0].reward.amount\" is"},
         {"/seasonPassData/1/premiumReward", "a chest", "\"seasonPassData[1].premiumReward\" is not an object"},
         {"/seasonPassData/2/currencyRequirement", "ten", "is not a whole number"},
         {"/seasonPassData/3/reward/rewardType", 42, "\"seasonPassData[3].reward.rewardType\" is 42"}});
}

} // namespace
} // namespace Composition
