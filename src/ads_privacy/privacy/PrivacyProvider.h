/*
 * Joins the loading step and the game's privacy questions in one object. The loading step awaits
 * `InitAsync`, which leads the services through their start, and the game's questions are then
 * passed to the service that knows the answer. The only state of its own is that of the run: its
 * task, the source that cancels waiting, and the ready flag.
 */
#pragma once

#include "ads_privacy/privacy/IPrivacyProvider.h"
#include "ads_privacy/privacy/consents/PsaService.h"
#include "ads_privacy/privacy/erasure/ErasureService.h"
#include "ads_privacy/privacy/prompts/FevService.h"
#include "ads_privacy/privacy/tcf/TcfConsentService.h"
#include "ads_privacy/privacy/terms/TermsService.h"
#include "ads_privacy/privacy/tracking/AppTrackingTransparencyService.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Puts the privacy questions to the player, one after another and once a process, as a loading step that never fails.
class PrivacyProvider : public Object,
                        public IPrivacyProvider,
                        public IPrivacyServiceInitializer,
                        public IVornFrameworkDisposable {
public:
    PrivacyProvider(Ref<IConsentsService> consents, Ref<ErasureService> erasure, Ref<TermsService> terms,
                    Ref<AppTrackingTransparencyService> tracking, Ref<FevService> ageCheck,
                    Ref<ISessionProvider> sessionProvider, Ref<Common::ICultureInfo> culture,
                    Ref<TcfConsentService> tcf, Ref<Common::IDebugAdapter> debugAdapter,
                    Ref<PsaService> paymentServices);

    // Means that the questions are over, not that they were all answered: a run that failed also
    // counts, unless a restart came first.
    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;
    void Dispose() override;

    Task<Halyx::Eraser::Erasure> RequestErasureAsync() override { return _erasure->RequestErasureAsync(); }
    Task<bool> IsErasureRequested() override { return _erasure->IsErasureRequested(); }
    void ShowPrivacyPage() override;
    bool IsOptionsDialogRequired() const override { return _tcf->IsOptionsDialogRequired(); }
    Task<> OnShowOptionsDialogButtonClicked() override { return _tcf->OnShowOptionsDialogButtonClicked(); }
    bool IsPersonalizedOffersAllowed() const override;
    // Answered even when the tracking step was skipped at start-up, so a status does not show that
    // the player was asked.
    Halyx::TrackingAuthorization::Status GetTrackingStatus() const override { return _tracking->GetTrackingStatus(); }
    bool IsPaymentServicesActApplicable() const override { return _paymentServices->IsPaymentServicesActApplicable(); }

private:
    // Catches what the flows throw as `std::exception`, so that their failures are logged and do
    // not reach those who await the run.
    Task<> Run(CancellationToken restart);
    Task<> RunFlows();

    Ref<IConsentsService> _consents;
    Ref<ErasureService> _erasure;
    Ref<TermsService> _terms;
    Ref<AppTrackingTransparencyService> _tracking;
    Ref<FevService> _ageCheck;
    Ref<ISessionProvider> _sessionProvider;
    Ref<Common::ICultureInfo> _culture;
    Ref<TcfConsentService> _tcf;
    Ref<Common::IDebugAdapter> _debugAdapter;
    Ref<PsaService> _paymentServices;
    // Starts completed, so that the first `InitAsync` can await it like any other and then find it
    // done.
    Task<> _run = Task<>::Completed();
    // Each `InitAsync` takes its token at the beginning. Renewing cancels the tokens already given
    // out, and later calls get a fresh one.
    CancellationSource _restartSource;
    bool _isReady = false;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
