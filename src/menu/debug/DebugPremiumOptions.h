#pragma once

#include "app/Prelude.h"

namespace Main {

/// The debug console's page "Premium": what the framework has stored of the player's premium and VIP standing.
class DebugPremiumOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;
};

} // namespace Main
