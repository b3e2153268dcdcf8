#pragma once

#include "ads_privacy/privacy/IPrivacyProvider.h"
#include "engine/debug/DebugConsole.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// A page of the debug console for what no screen of the game leads to.
class DebugPrivacyOptions : public Object {
public:
    explicit DebugPrivacyOptions(Ref<IPrivacyProvider> privacy) : _privacy(std::move(privacy)) {}

protected:
    void OnMade() override {
        DebugPage page{"Privacy"};
        page.AddAction("RequestErasure", [this] { _privacy->RequestErasureAsync().Forget(); });
        page.AddAction("ShowOptionsDialog", [this] { _privacy->OnShowOptionsDialogButtonClicked().Forget(); });
        page.AddAction("ShowPrivacyPage", [this] { _privacy->ShowPrivacyPage(); });
        System<DebugConsole>().Add(this, std::move(page));
    }

private:
    Ref<IPrivacyProvider> _privacy;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
