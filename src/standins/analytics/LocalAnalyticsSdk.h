#pragma once

#include "framework/analytics/sinks/IAnalyticsSdk.h"

namespace Standins {

/// An analytics SDK that writes its events to the outbox "analytics".
class LocalAnalyticsSdk : public Object, public VornGames::Framework::Analytics::IAnalyticsSdk {
public:
    void Initialize() override;
    void Send(const VornGames::Framework::Analytics::DesignEvent& event) override;
    void Send(const VornGames::Framework::Analytics::ProgressEvent& event) override;
    void Send(const VornGames::Framework::Analytics::AdEvent& event) override;
};

} // namespace Standins
