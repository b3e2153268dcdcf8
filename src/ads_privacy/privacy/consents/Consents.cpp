/*
 * Fetches and answers consents over HTTP, and serves the static queries from the shared
 * ConsentCache. OnMade has to run before any request, since it takes the player id that
 * UpdateAnswer puts in its path and Deliver stores beside the list. A 200 response goes through
 * Deliver, which stores the document before it calls onSuccess, so the static queries already see
 * the new list inside that callback.
 */
#include "ads_privacy/privacy/consents/Consents.h"

#include "ads_privacy/privacy/common/GdprEvent.h"
#include "ads_privacy/privacy/common/Locale.h"
#include "ads_privacy/privacy/consents/ConsentCache.h"
#include "backend/library/session/Session.h"

namespace Halyx {
namespace {

using enum Consents::ErrorCode;

constexpr Logger Out{"Consents"};
constexpr const char* AgeCheckId = "agecheck";

/// In the order of `Fev`.
constexpr std::array FeatureConsentIds{
    "agecheck-account-marketing", "agecheck-account-readable", "agecheck-att",
    "agecheck-login-3rd-party",   "agecheck-push-messages",    "agecheck-ml-experiments",
    "agecheck-social-sharing",    "agecheck-surveys",          "agecheck-text-chat",
    "agecheck-text-input",        "gdpr.personalised-offers"};

ConsentCache& Cache() {
    return System<ConsentCache>();
}

Consents::ErrorCode ErrorFromStatus(int status) {
    return status == 400 ? InvalidParameters : OtherError;
}

} // namespace

// The order of the tests matters. Without a list no feature is eligible; with a list that has no
// age check, every feature is. Otherwise the feature's own consent decides: No or a missing one
// refuses, Yes allows, and NotAnswered or Obsolete goes by its "default-answer" property.
// PushMessages has index 4, which picks "agecheck-push-messages"; unanswered, but with
// "answer-yes" there, it is eligible.
bool Consents::IsFeatureEligible(Fev feature) {
    if (!Cache().GetList())
        return false;
    if (!Cache().Find(AgeCheckId))
        return true;
    const auto consent = Cache().Find(FeatureConsentIds.at(static_cast<std::size_t>(feature)));
    if (!consent || consent->Answer == Answer::No)
        return false;
    return consent->Answer == Answer::Yes || consent->Properties.GetOr("default-answer", "") == "answer-yes";
}

bool Consents::ShouldPromptForAgeCheck() {
    const auto consent = Cache().Find(AgeCheckId);
    return consent && consent->Answer == Answer::NotAnswered;
}

bool Consents::IsTcfConsentReady() {
    return Cache().IsLoaded();
}

std::optional<Consent> Consents::GetTcfConsent() {
    return Cache().Find("tcf");
}

bool Consents::IsPaymentServicesActApplicable() {
    const auto consent = Cache().Find("payment-services-act");
    // NotAnswered counts as applicable; No, Obsolete and a missing consent do not.
    return consent && (consent->Answer == Answer::NotAnswered || consent->Answer == Answer::Yes);
}

void Consents::OnMade() {
    // Without a live session the player id stays empty and the cache keeps its owner.
    if (!IsSessionAlive())
        return;
    _playerId = GetSession().GetAccountId();
    Cache().CheckOwner(_playerId);
}

void Consents::GetConsents(const std::string& locale, SuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    if (!CheckSession(Out, Require(onError, "onError"), OtherError))
        return;

    // Serves both a refused request and a network failure. The error is reported only if the cache
    // has no list, in memory or stored.
    const auto fallBack = [=](ErrorCode code, const std::string& message) {
        // The callback gets a copy, which stays intact if it sets off a Store that replaces the
        // cached list.
        if (const ConsentList* cached = Cache().GetList())
            onSuccess(ConsentList{*cached});
        else
            onError(code, message);
    };
    const auto onResponse = [=, this](const HttpResponse& response) {
        if (response.StatusCode == 200)
            Deliver(response.Body, onSuccess, onError);
        else
            fallBack(ErrorFromStatus(response.StatusCode), response.Body);
    };
    HttpGet(GetSession(),
            NewRequest("consent", "1", "player/consents").AddQueryParam("locale", Locale::ToTag(locale)).Build(),
            onResponse, std::bind_front(fallBack, NetworkError));
}

void Consents::UpdateAnswer(const Update& update, SuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    if (!CheckSession(Out, Require(onError, "onError"), OtherError))
        return;

    Json body{{"id", update.id}, {"version", update.version}, {"answer", ToWireText(update.answer)}};
    // Logged before the properties are added, so the event holds the id, version and answer but
    // not, for instance, the age from SetPlayerAge.
    LogGdprEvent("consent_answer_updated", body);
    for (const auto& [name, value] : update.properties)
        body["properties"][name] = value;

    // Unlike GetConsents, this has no fallback on the cached list, which would report success for
    // an answer that the backend did not confirm.
    const auto onResponse = [=, this](const HttpResponse& response) {
        if (response.StatusCode == 200)
            Deliver(response.Body, onSuccess, onError);
        else
            onError(ErrorFromStatus(response.StatusCode), response.Body);
    };
    HttpPost(GetSession(),
             NewRequest("consent", "2", fmt::format("players/{}/consents", Url::EncodeSegment(_playerId)))
                 .AddQueryParam("locale", Locale::ToTag(update.locale))
                 .SetBody(body)
                 .Build(),
             onResponse, std::bind_front(onError, NetworkError));
}

void Consents::SetPlayerAge(int age, SuccessCallback onSuccess, ErrorCallback onError) {
    // The answer stays at the default of Update, Yes, and the locale stays empty, which means the
    // device's. If the cache has no age check, the version goes out empty. An age of 16 is sent as
    // the text "16".
    UpdateAnswer({.id = AgeCheckId,
                  .version = Cache().Find(AgeCheckId).value_or(Consent{}).Version,
                  .properties = {{"age", std::to_string(age)}}},
                 std::move(onSuccess), std::move(onError));
}

void Consents::Deliver(const std::string& document, const SuccessCallback& onSuccess,
                       const ErrorCallback& onError) const {
    try {
        onSuccess(Cache().Store(document, _playerId));
    } catch (const CodecError& error) {
        onError(OtherError, fmt::format("Parse error: {}", error.what()));
    }
}

} // namespace Halyx
