/*
 * Carries out the start-up: preparation first, then the loading steps in order, then the ready
 * flag. `RunSteps` publishes the names and the progress, and `RunStep` decides whether an error
 * ends the run or becomes a background retry. One token, made in `Init`, covers the running step
 * and the retries, so `OnDispose` ends them together.
 */
#include "framework/gateway/VornFrameworkInitializer.h"

#include "backend/library/core/Errors.h"
#include "framework/common/ExpBackoff.h"
#include "framework/common/VornFrameworkData.h"

namespace VornGames::Framework {
namespace {

constexpr std::string_view TAG = "VornFrameworkInitializer";

// Unscoped, so that the values convert to 0, 1 and 2 when handed to analytics. Reordering them
// changes what is reported.
enum StepStatus { Started, Completed, Failed };

} // namespace

VornFrameworkInitializer::VornFrameworkInitializer(Ref<ILoadingStepProvider> loadingStepProvider,
                                                   Ref<Common::IDebugAdapter> debugAdapter,
                                                   Ref<Analytics::IVornAnalyticsProvider> vornAnalytics,
                                                   Ref<Analytics::AnalyticsSdkWrapper> analyticsSdk,
                                                   Ref<VornFrameworkSettings> settings,
                                                   std::vector<Ref<IVornInitializable>> vornInitializables)
    : _loadingStepProvider(std::move(loadingStepProvider)),
      _debugAdapter(std::move(debugAdapter)),
      _vornAnalytics(std::move(vornAnalytics)),
      _analyticsSdk(std::move(analyticsSdk)),
      _vornFrameworkSettings(std::move(settings)),
      _vornInitializables(std::move(vornInitializables)) {}

Task<> VornFrameworkInitializer::Init() {
    if (_isReady) {
        _debugAdapter->LogWarning(TAG, "VornFrameworkInitializer already initialized");
        co_return;
    }
    // Restarts count too, because `OnDispose` clears the flag tested above.
    VornFrameworkData::SetSessionCount(VornFrameworkData::GetSessionCount() + 1);
    _analyticsSdk->PrepareAnalyticsSdk(*_vornFrameworkSettings);
    _cts = {};
    const CancellationToken token = _cts.GetToken();
    for (const auto& initializable : _vornInitializables)
        initializable->Init();

    co_await RunSteps(_loadingStepProvider->Get(), token);
    // Setting the final progress can run observers, and one of them may dispose this run after the
    // last check in `RunSteps`. A run that was torn down must not be marked ready.
    token.ThrowIfCancelled();

    VornFrameworkData::Save();
    _isReady = true;
    _debugAdapter->Log(TAG, "VornFrameworkInitializer is initialized");
}

void VornFrameworkInitializer::OnDispose() {
    _isReady = false;
    _cts.Cancel();
}

Task<> VornFrameworkInitializer::RunSteps(std::vector<LoadingStep> steps, CancellationToken token) {
    if (steps.empty())
        _debugAdapter->Log(TAG, "No loading steps found");
    for (std::size_t done = 0; done < steps.size(); ++done) {
        // The loading screen reads the name when the progress changes.
        _currentScreenName = steps[done].LoadingScreenName;
        _currentStepName = steps[done].Name;
        // Counts the steps already ended: with four steps the values are 0, 0.25, 0.5 and 0.75,
        // and 1 follows after the loop. A failed step counts as ended.
        Progress.Set(static_cast<float>(done) / static_cast<float>(steps.size()));
        co_await RunStep(steps[done], token);
        // `RunStep` returns normally after a failure, so a cancellation that came meanwhile has to
        // be caught here, before the next step starts.
        token.ThrowIfCancelled();
    }
    Progress.Set(1);
}

Task<> VornFrameworkInitializer::RunStep(LoadingStep step, CancellationToken token) {
    _debugAdapter->Log(TAG, "Loading Step: " + step.Name);
    _vornAnalytics->TrackLogProgress(step.Name, Started);
    try {
        co_await step.Action().WithCancellation(token);
        _vornAnalytics->TrackLogProgress(step.Name, Completed);
    } catch (const OperationCancelled&) {
        // Cancellation must reach `Init` and end the run, not be retried as a failure.
        throw;
    } catch (const Halyx::ObjectDisposedException&) {
        // A service disposed under a running step means that the run is being torn down, so this
        // counts as cancellation as well.
        throw OperationCancelled{};
    } catch (const std::exception& error) {
        // Not awaited, so that loading can go on with the next step.
        RetryInBackground(step, token).Forget();
        _debugAdapter->LogError(TAG, fmt::format("Error in loading step: {0}\n{1}", step.Name, error.what()));
        _vornAnalytics->TrackLogProgress(step.Name, Failed);
    }
}

// Takes its arguments by value because it outlives the `RunStep` call that started it. `backoff`
// stays alive in the coroutine until the retries end. Only the action is handed over, so a later
// success is not reported as `Completed` from here.
Task<> VornFrameworkInitializer::RetryInBackground(LoadingStep step, CancellationToken token) {
    const Owned<Common::ExpBackoff> backoff = Make<Common::ExpBackoff>();
    backoff->Init(step.Action, {5, 10, 30}, token, step.Name);
    co_await backoff->RestartRecursive();
}

} // namespace VornGames::Framework
