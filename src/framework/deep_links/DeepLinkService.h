#pragma once

#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/deep_links/IDeepLinkProvider.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/logging/IDebugAdapter.h"

namespace VornGames::Framework::DeepLink {

/// Receives links and reports them to analytics. The launch link counts once, however often the framework restarts.
class DeepLinkService : public Object, public IDeepLinkProvider, public IDeepLinkInitializer {
public:
    DeepLinkService(Ref<Common::IDebugAdapter> debugAdapter, Ref<Analytics::IVornAnalyticsProvider> analytics)
        : _debugAdapter(std::move(debugAdapter)), _analytics(std::move(analytics)) {}

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;

private:
    void Activate(const std::string& link);

    Ref<Common::IDebugAdapter> _debugAdapter;
    Ref<Analytics::IVornAnalyticsProvider> _analytics;
    bool _isReady = false;
};

} // namespace VornGames::Framework::DeepLink
