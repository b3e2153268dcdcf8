/*
 * Runs the start-up's privacy steps in a fixed order and remembers that they are over. `InitAsync`
 * joins or starts a run, `Run` turns its outcome into the ready flag, and `RunFlows` holds the
 * order. `Dispose` releases those who wait, but does not stop the run itself.
 */
#include "ads_privacy/privacy/PrivacyProvider.h"

#include "ads_privacy/privacy/PrivacyWeb.h"

namespace VornGames::Framework::VornHalyx::Privacy {
namespace {

constexpr std::string_view TAG = "PrivacyProvider";

} // namespace

PrivacyProvider::PrivacyProvider(Ref<IConsentsService> consents, Ref<ErasureService> erasure, Ref<TermsService> terms,
                                 Ref<AppTrackingTransparencyService> tracking, Ref<FevService> ageCheck,
                                 Ref<ISessionProvider> sessionProvider, Ref<Common::ICultureInfo> culture,
                                 Ref<TcfConsentService> tcf, Ref<Common::IDebugAdapter> debugAdapter,
                                 Ref<PsaService> paymentServices)
    : _consents(std::move(consents)),
      _erasure(std::move(erasure)),
      _terms(std::move(terms)),
      _tracking(std::move(tracking)),
      _ageCheck(std::move(ageCheck)),
      _sessionProvider(std::move(sessionProvider)),
      _culture(std::move(culture)),
      _tcf(std::move(tcf)),
      _debugAdapter(std::move(debugAdapter)),
      _paymentServices(std::move(paymentServices)) {}

Task<> PrivacyProvider::InitAsync() {
    // A dialog outlasts a restart, so a run that is under way is joined rather than doubled.
    const CancellationToken restart = _restartSource.GetToken();
    // On the first call this is a completed task and returns at once. Later it is the run that an
    // earlier call began.
    co_await _run.WithCancellation(restart);
    if (_isReady)
        co_return;
    // Several callers may wake from one run that left the provider unready. The first starts a new
    // run; the others find it not done and join it below.
    if (_run.IsDone())
        _run = Run(restart);
    co_await _run.WithCancellation(restart);
}

Task<> PrivacyProvider::Run(CancellationToken restart) {
    try {
        co_await RunFlows();
        _isReady = true;
    } catch (const std::exception& error) {
        const bool isTimeout = dynamic_cast<const TimeoutError*>(&error) != nullptr;
        _debugAdapter->LogWarning(TAG,
                                  fmt::format("{}{}", isTimeout ? "Privacy service time-out! " : "", error.what()));
        // The remaining questions wait for the next launch, on purpose; unless it was a restart that broke them off.
        _isReady = !restart.IsCancelled();
    }
}

Task<> PrivacyProvider::RunFlows() {
    co_await _consents->StartAsync();
    co_await _erasure->StartAsync();
    co_await _terms->StartAsync();
    co_await _ageCheck->StartAsync();
    // Asked only here, after the consents have started and the age check has ended. If the feature
    // is not eligible, the tracking step is skipped and the flow goes on.
    if (_consents->IsFeatureEligible(Halyx::Consents::Fev::ATT))
        co_await _tracking->StartAsync();
    co_await _tcf->StartAsync(true);
}

void PrivacyProvider::Dispose() {
    // Ready stays true if it was, so finished questions are not put again. A run that fails after
    // this sees its token cancelled and leaves the provider unready, so the next `InitAsync`
    // starts over.
    _restartSource.CancelAndRenew();
    _consents->Dispose();
    _erasure->Dispose();
    _tcf->Dispose();
}

void PrivacyProvider::ShowPrivacyPage() {
    Halyx::PrivacyWeb::Open(*_sessionProvider->Get()->GetAdaptee(), _culture->GetName());
}

bool PrivacyProvider::IsPersonalizedOffersAllowed() const {
    return _consents->IsFeatureEligible(Halyx::Consents::Fev::PersonalizedOffers);
}

} // namespace VornGames::Framework::VornHalyx::Privacy
