/*
 * Wraps the callback requests of Halyx::Consents in tasks and passes their results through
 * TakeList, which replaces `_consents` on success. RefreshAsync swallows a failed request, while
 * UpdateAnswerAsync and SetPlayerAgeAsync let it reach the caller. OpenSection makes no request
 * and goes by the list already held.
 */
#include "ads_privacy/privacy/consents/ConsentsService.h"

#include "ads_privacy/privacy/common/TimeLimit.h"
#include "backend/HalyxException.h"
#include "backend/library/core/Browser.h"

namespace VornGames::Framework::VornHalyx::Privacy {
namespace {

using Halyx::ConsentList;
using ConsentsError = HalyxException<Halyx::Consents::ErrorCode>;

constexpr std::string_view TAG = "ConsentsService";

} // namespace

Task<> ConsentsService::StartAsync() {
    // Lets go of the library made for an earlier session, so that the read below uses the current
    // one.
    _library.Dispose();
    return WithTimeLimit(RefreshAsync());
}

Task<> ConsentsService::RefreshAsync() {
    try {
        co_await TakeList(CallAsync<ConsentList>([this](auto onSuccess, auto onError) {
            _library.Get().GetConsents(_culture->GetName(), onSuccess, onError);
        }));
    } catch (const ConsentsError& error) {
        Halyx::Logger{TAG}.Warning("{}", error.what());
    }
}

void ConsentsService::OpenSection(std::string_view consentId, std::string_view sectionId) const {
    // A missing consent or section turns into an empty one, whose empty link opens nothing.
    const std::string url = GetConsent(consentId).value_or(Halyx::Consent{}).GetSectionUrl(sectionId);
    if (!url.empty())
        Halyx::Browser::Open(url);
}

Task<> ConsentsService::UpdateAnswerAsync(std::string consentId, Halyx::Consents::Answer answer) {
    _debugAdapter->Log(TAG, fmt::format("Update answer: ({}: {}).", consentId, EnumName(answer)));
    const auto consent = GetConsent(consentId);
    if (!consent)
        throw std::invalid_argument{fmt::format("There is no consent '{}'", consentId)};
    // The lambda's references stay good across the wait, because the by-value parameters and
    // `consent` live in the coroutine's frame. The version sent is that of the list held here.
    co_await TakeList(CallAsync<ConsentList>([&](auto onSuccess, auto onError) {
        _library.Get().UpdateAnswer({consentId, consent->Version, answer}, onSuccess, onError);
    }));
}

Task<> ConsentsService::SetPlayerAgeAsync(int age) {
    _debugAdapter->Log(TAG, fmt::format("Set player age to {0}.", age));
    co_await TakeList(CallAsync<ConsentList>(
        [&](auto onSuccess, auto onError) { _library.Get().SetPlayerAge(age, onSuccess, onError); }));
}

Task<> ConsentsService::TakeList(Task<ConsentList> request) {
    try {
        // Assigned only once the request has succeeded, so a failure leaves the previous list.
        _consents = co_await request;
    } catch (const ConsentsError& error) {
        // The code is kept and only the message grows, so callers can still tell a network failure
        // from a refusal.
        throw ConsentsError{error.ErrorCode, fmt::format("Error when requesting consents: Code {0}: {1}",
                                                         EnumName(error.ErrorCode), error.what())};
    }
}

} // namespace VornGames::Framework::VornHalyx::Privacy
