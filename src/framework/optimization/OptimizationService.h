/*
 * Declares the frame rate service and the interface through which others read its figures or have
 * them reported. The service owns the calculator, fills it on each update and passes its results
 * to analytics.
 */
#pragma once

#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/optimization/FPSCalculator.h"

namespace VornGames::Framework::Optimization {

class IOptimizationServiceProvider {
public:
    virtual ~IOptimizationServiceProvider() = default;

    virtual bool IsReady() const = 0;
    // The live calculator, not a snapshot: its figures move on with each frame, and the reference
    // is good only as long as the service is.
    virtual const FPSCalculator& GetFrameRates() const = 0;
    /// Reports the frame rates to analytics.
    virtual void SendFPSEvents() = 0;
};

/// Measures the frame rate, and decides nothing.
class OptimizationService : public Object, public IOptimizationServiceProvider, public IOptimizationService {
public:
    explicit OptimizationService(Ref<Analytics::IVornAnalyticsProvider> analytics) : _analytics(std::move(analytics)) {}

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;
    const FPSCalculator& GetFrameRates() const override { return _calculator; }
    void SendFPSEvents() override;

protected:
    void OnMade() override;

private:
    Ref<Analytics::IVornAnalyticsProvider> _analytics;
    // With the default range of 600 frames, this covers about ten seconds at 60 frames a second.
    FPSCalculator _calculator;
    bool _isReady = false;
};

} // namespace VornGames::Framework::Optimization
