#pragma once

#include "app/Prelude.h"

namespace Main {

/// The debug console's page "Tutorial", while the tutorial is on.
class DebugTutorialOptions : public Object, public IInjectionReady, public IUnbind {
public:
    static constexpr const char* CategoryName = "Tutorial";

    void OnReady() override;
    void OnUnbind() override;

private:
    /// Straight to the first match, as though the tutorial had been played.
    static void Skip();
};

} // namespace Main
