/*
 * Runs the consent library at start-up: waits for the remote configuration, creates and
 * initializes the consent object, then shows the dialog if it is due. Failures that the library
 * returns as results are logged and not passed on to the caller. The consent object stays in
 * `_consent` for later options requests, until `Dispose` cancels the wait and lets go of it.
 */
#include "ads_privacy/privacy/tcf/TcfConsentService.h"

#include "ads_privacy/privacy/common/TimeLimit.h"

namespace VornGames::Framework::VornHalyx::Privacy {
namespace {

constexpr std::string_view TAG = "TcfConsentService";
constexpr double ConfigurationPatienceSeconds = 5;

std::string DescribeFailure(const Tcf::Result& result) {
    return fmt::format("({}) {}", EnumName(result.ErrorCode), result.ErrorMessage);
}

} // namespace

Task<> TcfConsentService::StartAsync(bool isTcfConsentDialogEnabled) {
    if (!co_await ReadSwitch())
        co_return;

    _consent = _consentFactory->Create();
    if (const Tcf::Result result = co_await WithTimeLimit(_consent->InitializeAsync()); !result.IsSuccess())
        co_return _debugAdapter->LogWarning(TAG, DescribeFailure(result));
    _debugAdapter->Log(TAG, "Initialization operation completed successfully.");

    if (!isTcfConsentDialogEnabled)
        co_return;
    // No time limit here, since the task lasts as long as the player keeps the dialog open.
    Tcf::Result result = co_await _consent->ShowDialogIfRequiredAsync();
    // One more try after a fresh initialization. If that fails, `result` still holds the first
    // failure, which is logged below.
    if (result.ErrorCode == Tcf::ErrorCode::NotInitialized &&
        (co_await WithTimeLimit(_consent->InitializeAsync())).IsSuccess())
        result = co_await _consent->ShowDialogIfRequiredAsync();
    if (!result.IsSuccess())
        _debugAdapter->LogError(TAG, DescribeFailure(result));
}

Task<bool> TcfConsentService::ReadSwitch() {
    const auto isFetched = [this] {
        return _appConfiguration->GetCurrentAppConfigStatus() == AppConfigStatus::Fetched;
    };
    const double deadline = Time::GetTime() + ConfigurationPatienceSeconds;
    co_await Wait::Until([=] { return isFetched() || Time::GetTime() >= deadline; }, _cts.GetToken());
    // The wait also ends at the deadline, so the status has to be checked again.
    if (isFetched())
        co_return _configs->GetData().tcfConsentDialogEnabled;
    // In doubt, the player is asked.
    _debugAdapter->LogWarning(TAG, "Reading app configuration operation time out!");
    co_return true;
}

void TcfConsentService::Dispose() {
    _cts.CancelAndRenew();
    _consent.Reset();
}

Task<> TcfConsentService::OnShowOptionsDialogButtonClicked() {
    if (_consent)
        co_await _consent->ShowDialogAsync(true);
}

} // namespace VornGames::Framework::VornHalyx::Privacy
