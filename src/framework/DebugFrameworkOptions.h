#pragma once

#include "framework/gateway/IVornFrameworkGateway.h"

namespace VornGames::Framework {

/// The framework's pages of the debug console.
class DebugFrameworkOptions : public Object {
public:
    explicit DebugFrameworkOptions(Ref<IVornFrameworkGateway> gateway) : _gateway(std::move(gateway)) {}

protected:
    void OnMade() override;

private:
    void AddHalyxPage();
    void AddPushPage();

    Ref<IVornFrameworkGateway> _gateway;
};

} // namespace VornGames::Framework
