/*
 * Holds the state of one start-up at a time: the names and progress that a loading screen reads,
 * and the cancellation source that ends the run. `Init` may be called again after `OnDispose`,
 * which is how a restart reuses the same object.
 */
#pragma once

#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/analytics/sinks/AnalyticsSdkWrapper.h"
#include "framework/gateway/IVornFrameworkInitializer.h"
#include "framework/gateway/LoadingStep.h"
#include "framework/lifecycle/Lifecycle.h"
#include "framework/logging/IDebugAdapter.h"

namespace VornGames::Framework {

/// Runs the loading steps one after another. One that fails holds nothing up: it is retried in the background until
/// it succeeds, while loading goes on without it.
class VornFrameworkInitializer : public Object, public IVornFrameworkInitializer {
public:
    VornFrameworkInitializer(Ref<ILoadingStepProvider> loadingStepProvider, Ref<Common::IDebugAdapter> debugAdapter,
                             Ref<Analytics::IVornAnalyticsProvider> vornAnalytics,
                             Ref<Analytics::AnalyticsSdkWrapper> analyticsSdk, Ref<VornFrameworkSettings> settings,
                             std::vector<Ref<IVornInitializable>> vornInitializables);

    bool IsReady() const override { return _isReady; }
    std::string GetCurrentLoadingStepScreenName() const override { return _currentScreenName; }
    std::string GetCurrentLoadingStepName() const override { return _currentStepName; }
    Task<> Init() override;
    void OnDispose() override;

private:
    // These coroutines take the steps and the token by value, so that each keeps its own copies
    // while suspended.
    Task<> RunSteps(std::vector<LoadingStep> steps, CancellationToken token);
    Task<> RunStep(LoadingStep step, CancellationToken token);
    Task<> RetryInBackground(LoadingStep step, CancellationToken token);

    // Asked for a new list at every `Init`, so the steps are built afresh for each run.
    Ref<ILoadingStepProvider> _loadingStepProvider;
    Ref<Common::IDebugAdapter> _debugAdapter;
    Ref<Analytics::IVornAnalyticsProvider> _vornAnalytics;
    Ref<Analytics::AnalyticsSdkWrapper> _analyticsSdk;
    Ref<VornFrameworkSettings> _vornFrameworkSettings;
    // Their `Init` is called at every start-up, before the first step.
    std::vector<Ref<IVornInitializable>> _vornInitializables;

    // After a restart, this and the step name keep their last values until the first step begins.
    std::string _currentScreenName = "Nothing";
    std::string _currentStepName;
    // Replaced at each `Init`; a token taken earlier belongs to the earlier run.
    CancellationSource _cts;
    // Set after the last step and cleared by `OnDispose`. While it is set, `Init` does nothing but
    // log a warning.
    bool _isReady = false;
};

} // namespace VornGames::Framework
