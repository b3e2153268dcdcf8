/*
 * Drives the privacy step through its dialogs against a test backend, then looks at the requests
 * sent, the links opened and the features allowed. Most tests publish consents or force a fault
 * first, start the step, press buttons by name and await the task. The order matters: a fault only
 * meets requests made after it was forced, and a dialog can only be answered while the step is
 * still running. QuitAndInstall and Restart show which answers outlive a session or an interrupted
 * step.
 */
#include "ads_privacy/PrivacyTest.h"
#include "ads_privacy/privacy/consents/ConsentCache.h"
#include "ads_privacy/privacy/erasure/ErasureStrings.h"
#include "ads_privacy/privacy/prompts/GdprService.h"
#include "engine/net/codecs/CodecError.h"

namespace Testing {
namespace {

using namespace VornHalyx::Privacy;
using Halyx::Consents;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PrivacyTest, TheTermsComeBackUntilAcceptedAndAreThenPostedTwice) {
    // Kept and not awaited yet, because the step cannot end before the dialog below is answered.
    const Task<> step = StartPrivacy();
    // This button opens the terms and answers nothing, so no post follows and the dialog remains
    // for the first button.
    Answer("secondButton");
    EXPECT_THAT(GetOpenedLinks(), ElementsAre(backend.GetUrl() + "/privacyweb/terms.html"));
    EXPECT_EQ(CountAnswers(), 0u);

    // The second post makes up for a first that is lost.
    backend.Force({.path = "/consent/2/", .times = 1, .status = 409});
    Answer("firstButton");
    Await(step);
    EXPECT_EQ(CountAnswers(), 2u);

    // An accepted answer is found again at the next start, so the total stays at two and no dialog
    // has to be answered.
    QuitAndInstall();
    Await(StartPrivacy());
    EXPECT_EQ(CountAnswers(), 2u);
}

TEST_F(PrivacyTest, OnlyWebLinksAreOpened) {
    // Both documents now carry a link whose scheme is not a web one, and asking for either must
    // open nothing.
    backend.EditContent([](Content& content) {
        content.consents[0]["sections"][3]["url"] = "file:///etc/passwd";
        content.consents[1]["sections"][3]["url"] = "javascript:alert(1)";
    });
    StartPrivacy().Forget();
    Answer("secondButton");
    Get<TermsService>()->RedirectToTermsOfService();
    Get<GdprService>()->RedirectToPrivacy();
    EXPECT_THAT(GetOpenedLinks(), IsEmpty());

    // These two links were left as they are. That they open shows that the empty list above comes
    // from the scheme and not from links failing altogether.
    Get<GdprService>()->RedirectToOptions();
    Privacy().ShowPrivacyPage();
    EXPECT_THAT(GetOpenedLinks(),
                ElementsAre(testing::EndsWith("#choices"),
                            testing::ContainsRegex("/privacyweb/index.html\\?token=.+&appId=ringshot&locale=en-US$")));
}

TEST_F(PrivacyTest, ARestartNeitherDoublesNorSkipsTheTerms) {
    // The first read of the consents takes five seconds, so the first restart, one second in,
    // interrupts it. The fault is used up by then, and the second pass of the loop restarts with
    // the dialog already open.
    backend.Force({.path = "/consent/1/", .times = 1, .delay = 5});
    StartPrivacy().Forget();
    for (const char* moment : {"while the consents are read", "while the dialog is open"}) {
        RunFor(1);
        Restart();
        Privacy().InitAsync().Forget();
        RunFor(1);
        // No box would mean that the restart skipped the question, two that the interrupted run
        // still opened its own.
        EXPECT_EQ(UiQuery::FindByComponent("MessageBox").size(), 1u) << moment;
    }
    Answer("firstButton");
    EXPECT_TRUE(Privacy().IsReady());
    EXPECT_EQ(Get<IConsentsService>()->GetConsent("tos")->Answer, Consents::Answer::Yes);
}

TEST_F(PrivacyTest, AFailureSkipsTheRemainingQuestionsAndNotTheGame) {
    PublishConsent({{"id", "agecheck"}, {"version", "1"}});
    // With a section missing the terms cannot be shown. The age question behind them is dropped as
    // well, yet the provider reports ready, so the game can go on.
    backend.EditContent([](Content& content) { content.consents[0]["sections"].erase(2); });
    Await(StartPrivacy());
    EXPECT_TRUE(Privacy().IsReady());
    EXPECT_FALSE(IsShown("MessageBox") || IsShown("AgeQuestion"));
}

TEST_F(PrivacyTest, TheAgeDecidesWhichFeaturesAreAllowed) {
    PresetTerms();
    PublishConsent({{"id", "agecheck"}, {"version", "3"}});
    PublishConsent({{"id", "agecheck-text-chat"}, {"minimumAge", 13}});
    PublishConsent({{"id", "gdpr.personalised-offers"}, {"minimumAge", 16}});
    PublishConsent({{"id", "agecheck-surveys"}, {"properties", {{"default-answer", "answer-yes"}}}});
    PublishConsent({{"id", "agecheck-text-input"}});
    PublishConsent({{"id", "payment-services-act"}});
    // Published consents change nothing until the step has read them.
    EXPECT_FALSE(Consents::IsFeatureEligible(Consents::Fev::Surveys) || Privacy().IsPaymentServicesActApplicable());

    const Task<> step = StartPrivacy();
    // The first confirm comes before any digit and must not be taken as an answer. Of the keys 1,
    // 3 and 9 only two digits count, so the age posted is 13.
    for (const char* button : {"confirmButton", "key1", "key3", "key9", "confirmButton"})
        Answer(button);
    Await(step);
    EXPECT_EQ(backend.GetRequests("/consent/2/").at(0).GetJson(),
              (Json{{"id", "agecheck"}, {"version", "3"}, {"answer", "YES"}, {"properties", {{"age", "13"}}}}));

    using enum Consents::Fev;
    // An age of 13 just meets the minimum of 13 for text chat and misses the 16 for offers.
    // Surveys pass through their default answer, while text input, published with neither, is
    // refused.
    for (const auto& [feature, isEligible] :
         {std::pair{TextChat, true}, {PersonalizedOffers, false}, {Surveys, true}, {TextInput, false}, {ATT, false}})
        EXPECT_EQ(Consents::IsFeatureEligible(feature), isEligible) << static_cast<int>(feature);
    EXPECT_TRUE(Privacy().IsPaymentServicesActApplicable());
}

TEST_F(PrivacyTest, TheLastConsentsServeWhileTheBackendIsAwayButOnlyTheirOwnPlayer) {
    PresetTerms();
    Await(StartPrivacy());
    QuitAndInstall();
    // The backend now refuses the consent requests, so the terms found below can only come from
    // what the last session kept.
    backend.Force({.path = "/consent/", .status = 404});
    Await(StartPrivacy());
    EXPECT_TRUE(Get<IConsentsService>()->GetConsent("tos"));
    EXPECT_TRUE(Privacy().IsPersonalizedOffersAllowed());

    // A different owner must lose the kept consents, or the next player on this device would
    // inherit the permissions of the one before.
    System<Halyx::ConsentCache>().CheckOwner("someone else");
    EXPECT_FALSE(Privacy().IsPersonalizedOffersAllowed());
}

TEST_F(PrivacyTest, ConsentListsAreReadStrictly) {
    // The answer is matched with its case, so "yes" does not count as given. Modified is cut from
    // milliseconds to seconds towards zero, so -1999 becomes -1 and not -2. The switch arrives as
    // text and still has to turn the answer off.
    const auto list = Halyx::ParseConsents(R"({"consents": [{"consentId": "a", "answer": "yes", "modified": -1999,
        "consent": {"properties": {"answer-enabled": "false"}, "grants": ["g"]}}]})");
    EXPECT_EQ(list.at(0).Answer, Consents::Answer::NotAnswered);
    EXPECT_EQ(list[0].Modified, -1);
    EXPECT_FALSE(list[0].AnswerEnabled);
    EXPECT_THAT(list[0].Grants, ElementsAre("g"));

    // In turn: no JSON, no list, an entry without its consent, a consent without its id, and
    // sections that are not a list. One bad entry fails the whole list instead of being passed
    // over.
    for (const char* malformed :
         {"<html>", "{}", R"({"consents": [{"consentId": "a"}]})", R"({"consents": [{"consent": {}}]})",
          R"({"consents": [{"consentId": "a", "consent": {"sections": 1}}]})"})
        EXPECT_THROW(Halyx::ParseConsents(malformed), CodecError) << malformed;
}

TEST_F(PrivacyTest, TheGdprPromptReturnsUntilItIsAccepted) {
    struct Presenter : Object, IGdprPresenter {
        int shown = 0;
        // Refuses twice and accepts the third time. Three showings over two starts mean that the
        // first start kept asking and the second did not ask at all.
        Task<bool> ShowWithResultAsync() override { co_return ++shown == 3; }
    };
    PresetTerms();
    Await(StartPrivacy());
    // No presenter is bound yet, and the service must fail here rather than take the question as
    // answered.
    EXPECT_THROW(Await(Get<GdprService>()->StartAsync()), std::exception);

    System<DiContainer>().BindSingle<Presenter, IGdprPresenter>();
    Await(Get<GdprService>()->StartAsync());
    Await(Get<GdprService>()->StartAsync());
    EXPECT_EQ(Get<Presenter>()->shown, 3);
    EXPECT_EQ(CountAnswers(), 1u);
}

TEST_F(PrivacyTest, AnErasureNoticeThatIsLeftOpenLetsTheGameStartAndStillCancels) {
    Start();
    EXPECT_FALSE(Await(Privacy().IsErasureRequested()));
    Privacy().RequestErasureAsync().Forget();
    ASSERT_TRUE(WaitFor("MessageBox"));
    QuitAndInstall();

    // Nobody answers the notice, so the step has to go on by itself within these 31 seconds. The
    // dialog stays open, and its first button must still cancel the erasure afterwards.
    Await(StartPrivacy(), 31);
    EXPECT_TRUE(Await(Privacy().IsErasureRequested()));
    Answer("firstButton");
    EXPECT_FALSE(Await(Privacy().IsErasureRequested()));
}

TEST_F(PrivacyTest, AnErasureThatIsOverOrUnreadableShowsNoNotice) {
    Start();
    const auto startWith = [this](std::string record) {
        // Faults of the previous call are dropped first, so that each start reads the record given
        // here.
        backend.ClearFaults();
        backend.Force({.path = "/erasure/", .body = std::move(record)});
        Await(Get<ErasureService>()->StartAsync());
    };
    const auto inState = [](const char* state) {
        return Json{{"state", state}, {"created", 1}, {"lastModified", 1}, {"scheduledErasure", 1}}.dump();
    };
    EXPECT_NO_THROW(startWith(inState("FAILED")));
    // States are matched with their case: in lower case this is no scheduled erasure, so neither a
    // notice nor an error follows.
    EXPECT_NO_THROW(startWith(inState("scheduled")));
    EXPECT_THAT([&] { startWith(inState("SUCCEEDED")); },
                testing::ThrowsMessage<std::exception>("Player was already erased"));
    EXPECT_THAT([&] { startWith(R"({"state": "SCHEDULED"})"); }, testing::ThrowsMessage<std::exception>("Parse error"));
    EXPECT_FALSE(IsShown("MessageBox"));
}

TEST_F(PrivacyTest, TheErasureNoticeSpeaksTheNearestLanguage) {
    // What follows the language is dropped, so "es_MX" finds "es" and "fr-Latn-CA" finds "fr". The
    // match respects case, so "DE" finds nothing and, like "ja-JP", falls back to the English
    // texts, which have an empty Locale.
    for (const auto& [wanted, chosen] :
         {std::pair{"de", "de"}, {"es_MX", "es"}, {"fr-Latn-CA", "fr"}, {"DE", ""}, {"ja-JP", ""}}) {
        const auto texts = Halyx::ErasureStrings::Load(wanted);
        EXPECT_EQ(texts.Locale, chosen);
        EXPECT_EQ(texts.ButtonCancel == "Cancel Erasure", texts.Locale.empty()) << wanted;
        EXPECT_THAT(texts.Title, testing::HasSubstr("{0}"));
    }
}

} // namespace
} // namespace Testing
