/*
 * Checks the framework's small helpers through their results, exceptions and logged errors:
 * version order, money and text, following an observable, importing settings from a table and
 * validating them. Errors that a test expects to be logged are collected with TakeErrors and
 * compared as a list, so an extra one fails the test too.
 */
#include "engine/assets/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "framework/common/VornVersionUtils.h"
#include "framework/configs/VornConfigValue.h"
#include "framework/settings/tools/SettingsImport.h"
#include "framework/settings/tools/SettingsValidator.h"
#include "framework/utilities/CurrencyTools.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/WWWUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace VornGames::Framework;
using namespace Common;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using UtilityTest = Testing::EngineTest;

TEST_F(UtilityTest, VersionsCompareByTheirNumbers) {
    // Missing parts count as 0, and so do parts that are no number or are too large, such as
    // 99999999999. A suffix after an underscore is ignored, while spaces and exponents are read,
    // so " 2 .+1e1" is 2.10. An empty version compares as equal even to 9.
    const std::tuple<const char*, const char*, int> cases[]{
        {"1.2", "1.2.0", 0},   {"1.10", "1.9", 1}, {"1.2", "1.2.1", -1},    {"1.2_internal", "1.2", 0},
        {"1.x.5", "1.0.5", 0}, {"", "9", 0},       {" 2 .+1e1", "2.10", 0}, {"99999999999.nan", "0.0", 0},
    };
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(VornVersionUtils::CompareVersions(a, b), order) << a << " against " << b;
}

TEST_F(UtilityTest, MoneyIsWrittenAsItsCountryWould) {
    EXPECT_EQ(CurrencyTools::TryGetCurrencySymbol("GBP"), "£");
    // The symbol lookup wants capitals, whereas formatting accepts "usd".
    EXPECT_FALSE(CurrencyTools::TryGetCurrencySymbol("gbp"));
    EXPECT_EQ(CurrencyTools::FormatCurrency(1234.5, "usd"), "$1,234.50");
    // An unknown code costs the number its thousands separator as well as the symbol.
    EXPECT_EQ(CurrencyTools::FormatCurrency(1234.5, "ZZZ"), "1234.50");
    // Digits are cut toward zero, so this does not become -3.
    EXPECT_EQ(CurrencyTools::TruncateDecimal(-2.999, 2), -2.99);
    // In binary floating point, 0.29 * 100 lands just below 29, so simply multiplying and cutting
    // would give 0.28.
    EXPECT_EQ(CurrencyTools::TruncateDecimal(0.29, 2), 0.29);
}

TEST_F(UtilityTest, TextIsReadStrictly) {
    EXPECT_TRUE(Configs::VornConfigValue{"YES"}.GetBooleanValue());
    EXPECT_FALSE(Configs::VornConfigValue{""}.GetBooleanValue());
    EXPECT_THROW(Configs::VornConfigValue{"maybe"}.GetBooleanValue(), std::invalid_argument);
    EXPECT_THROW(Configs::VornConfigValue{"1.5"}.GetLongValue(), std::invalid_argument);
    // Valid JSON of the wrong type gives an empty result, while a body that is not JSON throws.
    EXPECT_FALSE(WWWUtils::DeserializeJsonResponse<int>({.body = "{}"}));
    EXPECT_THROW(WWWUtils::DeserializeJsonResponse({.body = "<html>"}), DataError);
}

TEST_F(UtilityTest, OnlyTheSelectedObservableIsFollowed) {
    std::array<Observable<int>, 2> scores{Observable{10}, Observable{20}};
    Observable<int> player{0};
    std::vector<int> seen;
    const auto owner = Make<Object>();
    // The selector returns a reference, because a copy would not see later changes to scores. The
    // callback hears the selected value at once (10), then its change (11), then the newly
    // selected value (20). The 12 goes to a score no longer selected and is not heard.
    SelectObservable(
        player, [&](int index) -> auto& { return scores[index]; },
        Callback<const int&>{owner, [&](int score) { seen.push_back(score); }});
    scores[0].Set(11);
    player.Set(1);
    scores[0].Set(12);
    scores[1].Set(21);
    EXPECT_THAT(seen, ElementsAre(10, 11, 20, 21));
}

TEST_F(UtilityTest, AKeysTableFillsTheSettingsThatItHasRowsFor) {
    const auto settings = Make<VornFrameworkSettings>();
    // No row names this unit, so the import must leave it as it is.
    settings->MediationSdkAdUnits.BannerAdUnit = {"old", "old"};
    settings->ReachDayEvents = {{7, {}}};
    // Of the two rows for the same key and platform the first counts, with its spaces trimmed. In
    // the last rows a letter picks the entry: a fills the existing one, which keeps its day 7, and
    // b finds none, so one is added with day 0.
    const std::string table = "Type,Data,Platform,Value\r\n"
                              "Analytics,Game Key,Android, first \r\n"
                              "Analytics,Game Key,Android,second\r\n"
                              "Analytics,Game Key,iOS,other\r\n"
                              "Mediation,SDK Key,Android,key\r\n"
                              "Mediation,Rewarded Unit,Android,unit\r\n"
                              "Attribution,appopen_a,Android,a\r\n"
                              "Attribution,appopen_b,iOS,b\r\n";

    SettingsImport::ParseFromCsv(*settings, table);
    SettingsImport::SetDayIndexEvents(*settings, VornCsvParser::Parse(table));

    EXPECT_EQ(settings->AnalyticsSdkKeys.GameKey, (VornPlatformSpecificString{"other", "first"}));
    EXPECT_EQ(settings->MediationSdkKey, "key");
    EXPECT_EQ(settings->MediationSdkAdUnits.RewardedVideoAdUnit.GetValue(), "unit");
    EXPECT_EQ(settings->MediationSdkAdUnits.BannerAdUnit.GetValue(), "old");
    EXPECT_EQ(Serialize(settings->ReachDayEvents), R"([{"DayIndex":7,"EventId":{"iOS":"","android":"a"}},)"
                                                   R"({"DayIndex":0,"EventId":{"iOS":"b","android":""}}])");

    // A row with two cells under four columns throws, whereas a table with nothing but its header
    // logs an error and returns.
    EXPECT_THROW(SettingsImport::ParseFromCsv(*settings, table + "short,row"), DataError);
    SettingsImport::ParseFromCsv(*settings, "Type,Data,Platform,Value\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("result is empty")));
}

TEST_F(UtilityTest, TheShippedSettingsLackOnlyTheClientSecret) {
    RegisterFrameworkTypes(TypeRegistry::Get());
    const auto settings = VornFrameworkSettings::LoadCopy();
    EXPECT_FALSE(SettingsValidator::ValidateAndLog(*settings));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(EndsWith("Please check\n--VornFrameworkSettings\n----The environmentInfo is null.\n")));

    // This one field makes the check pass, so the message about a null environmentInfo also covers
    // one that merely lacks its secret.
    settings->environmentInfo.ClientSecret = "given at launch";
    EXPECT_TRUE(SettingsValidator::ValidateAndLog(*settings));
    // Emptying the value of one platform is enough for an error, which is filed under the settings
    // group.
    settings->AnalyticsSdkKeys.SecretKey.android = "";
    EXPECT_THAT(SettingsValidator::Validate(*settings).Errors.At("AnalyticsSdkKeys"),
                ElementsAre("The SecretKey is empty or null."));
}

} // namespace
