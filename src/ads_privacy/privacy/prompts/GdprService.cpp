/*
 * Puts the personalised-ads question to the player through a presenter taken from the container,
 * and stores an acceptance with the consents service under one consent id. The two redirects open
 * sections of that same consent.
 */
#include "ads_privacy/privacy/prompts/GdprService.h"

#include "ads_privacy/privacy/common/TimeLimit.h"

namespace VornGames::Framework::VornHalyx::Privacy {
namespace {

using Answer = Halyx::Consents::Answer;

constexpr const char* ConsentId = "personalised-ads-and-ua";
constexpr const char* SectionPrivacy = "button-privacy";
constexpr const char* SectionOptions = "button-options";

} // namespace

Task<> GdprService::StartAsync() {
    while (IsUnanswered()) {
        // A refusal is not stored: the loop asks again. An acceptance ends the method without
        // rereading the consent.
        if (co_await _container->Resolve<IGdprPresenter>()->ShowWithResultAsync())
            co_return co_await WithTimeLimit(_consents->UpdateAnswerAsync(ConsentId, Answer::Yes));
    }
}

void GdprService::RedirectToPrivacy() const {
    _consents->OpenSection(ConsentId, SectionPrivacy);
}

void GdprService::RedirectToOptions() const {
    _consents->OpenSection(ConsentId, SectionOptions);
}

bool GdprService::IsUnanswered() const {
    const auto consent = _consents->GetConsent(ConsentId);
    return consent && consent->Answer == Answer::NotAnswered;
}

} // namespace VornGames::Framework::VornHalyx::Privacy
