/*
 * Checks how the models of the remote configuration treat an entry that arrives: a sound one
 * replaces their values, and an absurd one is refused whole with a single logged line. MakeModel
 * ties a model with its authored values to the test's document, Deliver puts an entry there and
 * raises OnConfigSet, and the test then reads the model's values and the log. The model has to
 * exist before the entry is delivered, because the authored values that it starts with are both
 * the base of the entry and the measure of a refusal.
 */
#include "framework/configs/ConfigInstaller.h"
#include "game_support/GameTest.h"

#include <gmock/gmock.h>

namespace Composition {
namespace {

using namespace VornGames::Framework;
using Configs::ConfigInstaller;
using Configs::HalyxConfig;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A configuration document that the test writes entry by entry.
struct Document : Object, VornHalyx::IAppConfigurationProvider {
    // Keyed by the model's ConfigName. An empty object means that no model finds an entry.
    Json entries = Json::object();

    VornHalyx::AppConfigStatus GetCurrentAppConfigStatus() const override {
        return VornHalyx::AppConfigStatus::Fetched;
    }
    // Stays 0 while the entries change, so this hash cannot tell a model that something new has
    // come.
    int GetConfigsHashcode() const override { return 0; }
    const Json* FindEntry(std::string_view name) const override {
        // The pointer leads into `entries` and holds only until that entry is erased, as the loop
        // over the absurdities does after each case. A name without an entry gives null.
        return entries.contains(name) ? &entries.at(std::string{name}) : nullptr;
    }
};

/// The authored entry of a model with one value replaced.
struct Absurdity {
    // The ConfigName of the model, which is also the key of its entry in the document.
    const char* config;
    const char* pointer;
    // JSON text that goes through ParseJson, so a string carries its own quotes: R"("lots")" is
    // the text lots, while "-460" is a number.
    const char* value;
    const char* problem;
};

// Each test gets its own document, shared by the models that it makes, and drives them through it.
class RemoteConfigRulesTest : public Testing::GameTestBase {
protected:
    /// The model of that entry with its authored values, following `document`.
    Owned<HalyxConfig> MakeModel(std::string_view configName) {
        // The name is known only once a model is made, so they are made one after another until
        // one fits, and the others are dropped.
        for (const ConfigInstaller::Model& model : ConfigInstaller::GetConfigs()) {
            Owned<HalyxConfig> config = model.makeWithDefaults();
            if (config->ConfigName == configName) {
                // Set before Init, so that the model already has its document when it initialises.
                config->AppConfiguration = document.GetRef();
                config->Init();
                return config;
            }
        }
        throw std::invalid_argument{fmt::format("no model reads {}", configName)};
    }

    void Deliver(const std::string& configName, Json entry) {
        // An earlier entry of the same name is replaced. Models hear of it only through the event
        // raised next.
        document->entries[configName] = std::move(entry);
        document->OnConfigSet.Raise();
    }

    std::vector<std::string> TakeLines() {
        // Warnings come first and errors after them, whatever the order in which they were logged.
        // Taking both lets one expectation count the lines of a refusal, and leaves none behind
        // for the next check.
        std::vector<std::string> lines = TakeWarnings();
        std::ranges::move(TakeErrors(), std::back_inserter(lines));
        return lines;
    }

    Owned<Document> document = Make<Document>();
};

// Some values cannot be read as the model's type, such as a text for a number, and give "Cannot
// read"; the others can be read but break a rule. Several rules look beyond the changed field: a
// chest pack may not take the id "coins_pile" of a coin pack, and day 2 for the fourth revenue
// milestone breaks the order of the list. An empty list of tours is reported by the tour that now
// lacks its multipliers.
TEST_F(RemoteConfigRulesTest, AnAbsurdEntryIsRefusedWholeWithOneLineAndTheAuthoredValuesStay) {
    // clang-format off
    const std::vector<Absurdity> absurdities{
        {"GameConfigData", "/gameSettings/startHp", "-460", "start with 1 to 1000000 health"},
        {"GameConfigData", "/gameSettings/startAtk", "0", "start with 1 to 1000000 health and attack"},
        {"GameConfigData", "/gameSettings/startServe", "2000000000", "bonus attack and serve"},
        {"GameConfigData", "/gameSettings/startHp", R"("lots")", "Cannot read the remote GameConfigData"},
        {"GameConfigData", "/gameSettings/simulationConfig/trophyStatRanges",
         R"([{"trophyRange": [0, 100], "statRanges": [{"id": "luck", "statRange": [1, 2]}]}])", "no stat 'luck'"},
        {"GameConfigData", "/gameSettings/simulationConfig/trophyStatRanges",
         R"([{"trophyRange": [0, 100], "statRanges": [{"id": "hp", "statRange": [-5, 2]}]}])", "opponents' 'hp'"},
        {"GameConfigData", "/gameSettings/simulationConfig/trophyStatRanges",
         R"([{"trophyRange": [100, 0], "statRanges": []}])", "a band of trophies"},

        {"TourConfigData", "/tourSettings/tours/0/aiHpMultiplier", "[-2, -1]", "'sunny_park' lacks multipliers"},
        {"TourConfigData", "/tourSettings/tours/1/aiAtkMultiplier", "[0, 0]", "'coral_beach' lacks multipliers"},
        {"TourConfigData", "/tourSettings/tours/2/aiServeMultiplier", "[1, 1e9]", "'candy_town' lacks multipliers"},
        {"TourConfigData", "/tourSettings/tours", "[]", "'sunny_park' lacks multipliers"},
        {"TourConfigData", "/customizationIDAccordingTours", "[]", "no weights for 'sunny_park'"},
        {"TourConfigData", "/customizationIDAccordingTours/0/customizationWeights", "[]", "Costume weights"},
        {"TourConfigData", "/customizationIDAccordingTours/0/weaponWeights/0/id", R"("laser")", "weights of weapons"},
        {"TourConfigData", "/customizationIDAccordingTours/0/weaponWeights/0/weight", "-1", "weights of weapons"},
        {"TourConfigData", "/customizationIDAccordingTours/0/weaponWeights", R"({"a": 1})", "Cannot read"},

        {"ShopConfigData", "/coinPacks/coinPacks/0/amount", "-200", "'coins_pile' has to give 1 to"},
        {"ShopConfigData", "/coinPacks/coinPacks/1/gemPrice", "-60", "'coins_sack' has to cost 0 to"},
        {"ShopConfigData", "/ticketPacks/currencyPacks/0/currencyUid", R"("bitcoin")", "currency 'bitcoin'"},
        {"ShopConfigData", "/chestPacks/chestPacks/0/chestId", R"("chest_void")", "chest 'chest_void' does not"},
        {"ShopConfigData", "/chestPacks/chestPacks/0/id", R"("coins_pile")", "'coins_pile' is empty or used"},
        {"ShopConfigData", "/gearFreeChestID", R"("")", "the chest '' does not exist"},
        {"ShopConfigData", "/coinMultiplierAccordingToGem", "0", "a gem has to be worth"},
        {"ShopConfigData", "/rewardTypeRarityGemConversionPair", "[]", "no gem conversion for"},

        {"ChestQueueConfigData", "/chestQueueSettings/firstChestId", R"("chest_void")", "'chest_void', does not"},
        {"ChestQueueConfigData", "/chestQueueSettings/finishNowPrice/defaultPricePerHour", "0", "an hour has to"},
        {"ChestQueueConfigData", "/chestQueueSettings/finishNowPrice/pricePerHours/0/price", "-40", "an hour of"},
        {"ChestQueueConfigData", "/chestQueueSettings/rewardedMinusMinutes", "-30", "an ad has to take"},
        {"ChestQueueConfigData", "/tourChestQueueSettings/chestQueue",
         R"([{"queueId": "odd", "chestQueue": []}])", "the queue 'odd' is empty"},
        {"ChestQueueConfigData", "/tourChestQueueSettings/chestQueue",
         R"([{"queueId": "odd", "chestQueue": ["chest_wood", "chest_void"]}])", "chest 'chest_void' does not"},

        // Unknown challenges and nodes that cannot be granted are left out one by one by the challenges' service.
        {"ChallengesConfigData", "/permanentChallengeSettings/challenges",
         R"([{"challengeId": "first_serve", "trophyRequired": -40}])", "the trophies that 'first_serve' needs"},
        {"ChallengesConfigData", "/permanentChallengeSettings/challenges", "5", "Cannot read"},

        {"CustomAdsConfigData", "/levelBeforeInterstitialCustom", "-8", "matches before the first interstitial"},
        {"CustomAdsConfigData", "/trophyBeforeInterstitialCustom", "1e30", "trophies before the first"},
        {"ApplicationConfigData", "/applicationPauseDuration", "0", "a pause that restarts the game"},
        {"ApplicationConfigData", "/chatInviteLink", R"("javascript:alert")", "not an https address"},
        {"ApplicationConfigData", "/chatInviteLink", R"("")", "not an https address"},
        {"OptimizationConfigData", "/lowFPSThreshold", "-45", "a low frame rate"},
        {"OptimizationConfigData", "/qualityUpdateInterval", "0", "judged over 1 to"},

        {"VornFrameworkConfigData", "/interstitialFrequency", "-20", "a wait has to last"},
        {"VornFrameworkConfigData", "/appOpenAdCooldownDuration", "1e12", "a wait has to last"},
        {"VornFrameworkConfigData", "/maxGameCountForInterstitial", "2000000000", "a count has to be"},
        {"VornFrameworkConfigData", "/supportMail", R"("help@a.invalid?bcc=all@b.invalid")", "is not an address"},
        {"VornFrameworkConfigData", "/latestAppVersion", R"("")", "is not of the form"},
        {"VornFrameworkConfigData", "/mediationType", R"("Pigeon")", "Cannot read"},

        {"LiveOpsConfigData", "/calendarIds", "[]", "1 to 16 calendars"},
        {"LiveOpsConfigData", "/calendarIds", R"(["../../players"])", "is not of letters"},
        {"LiveOpsConfigData", "/earlyEventTimeGapDays", "-3", "0 to 365 days early"},
        {"LiveOpsConfigData", "/eventConfigs", R"(["NoSuchEvent"])", "Cannot read"},
        {"PostInstallConfigData", "/trophyMilestones/0/day", "-1", "a trophy milestone has to fall"},
        {"PostInstallConfigData", "/revenueMilestones/3/day", "2", "the revenue milestones have to come in order"},

        {"RewardPathConfigData", "/rewardPathId", R"("no_such_path")", "there is no road 'no_such_path'"},
    };
    // clang-format on
    for (const Absurdity& each : absurdities) {
        // A new model for each case, so an earlier refusal cannot influence this one.
        const Owned<HalyxConfig> model = MakeModel(each.config);
        // A copy of the values from before the delivery, used to build the entry and to compare
        // with afterwards.
        const Json authored = model->GetConfigData();
        Json entry = authored;
        // The rest of the entry stays as authored, so the one replaced value is what the refusal
        // is about.
        entry[Json::json_pointer{each.pointer}] = ParseJson(each.value);
        Deliver(each.config, entry);
        // The whole data is compared: a model that took over the other parts of a refused entry,
        // or a part of the replaced list, would fail here.
        EXPECT_EQ(model->GetConfigData(), authored) << each.config << each.pointer;
        // Exactly one line, even where the bad value could upset several rules.
        EXPECT_THAT(TakeLines(), ElementsAre(HasSubstr(each.problem))) << each.config << each.pointer;

        // Each retry of the configuration brings the same entry again.
        document->OnConfigSet.Raise();
        // The values were refused already, so the repeated event must not log the same line again.
        EXPECT_THAT(TakeLines(), IsEmpty()) << each.config << each.pointer;
        // The document outlives the model. Without this the next model would be made with the
        // refused entry already in the document.
        document->entries.clear();
    }
}

// The counterpart of the refusals: without it, a model that ignored each entry would pass the test
// above.
TEST_F(RemoteConfigRulesTest, ASaneEntryIsTaken) {
    const Owned<HalyxConfig> model = MakeModel("GameConfigData");
    Json entry = model->GetConfigData();
    // Within the limits of 1 to 1000000 health that the refusals name.
    entry["gameSettings"]["startHp"] = 600;
    Deliver("GameConfigData", entry);
    // The entry is compared as a whole, so the untouched values must come through as well.
    EXPECT_EQ(model->GetConfigData(), entry);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

} // namespace
} // namespace Composition
