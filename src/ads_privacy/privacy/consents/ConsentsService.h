/*
 * Answers from two sources. IsFeatureEligible and IsAgeCheckRequired go by the cache that all
 * Consents instances share, while GetConsent and OpenSection go by `_consents`, the list this
 * object received. Before its first successful request GetConsent therefore finds nothing, even
 * where the cache already has a stored copy to answer from.
 */
#pragma once

#include "ads_privacy/privacy/common/SessionService.h"
#include "ads_privacy/privacy/consents/IConsentsService.h"
#include "framework/logging/IDebugAdapter.h"
#include "framework/utilities/CultureInfo.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Makes tasks of the client library's consent requests, and keeps the list that the last of them gave.
class ConsentsService : public Object, public IConsentsService {
public:
    ConsentsService(Ref<ISessionProvider> sessionProvider, Ref<Common::ICultureInfo> culture,
                    Ref<Common::IDebugAdapter> debugAdapter)
        : _library(std::move(sessionProvider)), _culture(std::move(culture)), _debugAdapter(std::move(debugAdapter)) {}

    Task<> StartAsync() override;
    Task<> RefreshAsync() override;
    // Leaves `_consents` alone, so GetConsent still answers afterwards.
    void Dispose() override { _library.Dispose(); }

    bool IsFeatureEligible(Halyx::Consents::Fev feature) const override {
        return Halyx::Consents::IsFeatureEligible(feature);
    }
    bool IsAgeCheckRequired() const override { return Halyx::Consents::ShouldPromptForAgeCheck(); }
    std::optional<Halyx::Consent> GetConsent(std::string_view consentId) const override {
        return FindConsent(_consents, consentId);
    }
    void OpenSection(std::string_view consentId, std::string_view sectionId) const override;

    Task<> UpdateAnswerAsync(std::string consentId, Halyx::Consents::Answer answer) override;
    Task<> SetPlayerAgeAsync(int age) override;

private:
    // Every request goes through here, so that `_consents` is replaced and errors are worded in
    // one place.
    Task<> TakeList(Task<Halyx::ConsentList> request);

    SessionService<Halyx::Consents> _library;
    Ref<Common::ICultureInfo> _culture;
    Ref<Common::IDebugAdapter> _debugAdapter;
    Halyx::ConsentList _consents;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
