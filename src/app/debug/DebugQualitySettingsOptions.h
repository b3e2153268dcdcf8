/*
 * Builds a debug console page that shows the current quality level by name and has buttons that
 * set the level or MSAA.
 */
#pragma once

#include "app/shell/quality/OptimizationService.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/Quality.h"

namespace App {

/// The debug console's page "Quality".
class DebugQualitySettingsOptions : public Object, public IInjectionReady {
public:
    void OnReady() override {
        DebugPage page{"Quality"};
        page.AddReadOnly("Level", [] { return std::string{System<Quality>().GetSettings().name}; });
        // Each action captures `name` by value; it points to a string literal, so it is still
        // valid when the button is pressed long after the loop.
        for (const char* name : {"High", "Medium", "Low"})
            page.AddAction(name, [this, name] { _optimization->SetQualityLevel(Quality::FindLevel(name).value()); });
        page.AddAction("EnableMSAA", [] { OptimizationService::SetMSAA(true); });
        page.AddAction("DisableMSAA", [] { OptimizationService::SetMSAA(false); });
        System<DebugConsole>().Add(this, std::move(page));
    }

private:
    Inject<OptimizationService> _optimization{this};
};

} // namespace App
