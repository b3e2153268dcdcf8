#include "framework/update/ForceUpdateService.h"

#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/common/VornVersionUtils.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/update/UpdatePopup.h"

namespace VornGames::Framework::UpdateController {

Task<> ForceUpdateService::InitAsync() {
    if (!IsUpToDate()) {
        // With no network, the start-up can get here before the entry scene has had a frame's end to load in.
        co_await Wait::Frames(2, _cts.GetToken());
        if (Scenes::GetActive().GetName() == EntrySceneName) {
            _analytics->TrackLogProgress("update_popup", 0);
            _popupHandler->Show<Popup::UpdatePopup>();
            co_await Wait::Forever(_cts.GetToken());
        }
    }
    _isReady = true;
}

void ForceUpdateService::Dispose() {
    _isReady = false;
    _cts.CancelAndRenew();
    _popupHandler->Hide<Popup::UpdatePopup>();
}

bool ForceUpdateService::IsUpToDate() const {
    return VornVersionUtils::CompareVersions(_configs->GetData().latestAppVersion, Application::Get().Version) <= 0;
}

} // namespace VornGames::Framework::UpdateController
