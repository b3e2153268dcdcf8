/*
 * Shakes a camera by setting its amplitude, and sets it back to 0 when the wait ends or another
 * shake begins.
 */
#include "core/feedback/CameraShakeManager.h"

namespace Core {

void CameraShakeManager::SetDefaultCamera(const Ref<VirtualCamera>& camera) {
    _defaultShaker = camera;
    camera->amplitudeGain = 0;
}

void CameraShakeManager::Shake(const CameraShakeData& data, const Ref<VirtualCamera>& camera) {
    // Comes first: the last shake's wait would otherwise end the new one early, and its camera, if
    // another, would go on trembling.
    ClearShake();
    _currentShaker = camera ? camera : _defaultShaker;
    if (!_currentShaker)
        return;
    _currentShaker->amplitudeGain = data.AmplitudeGain;
    ClearAfter(data.Duration).Forget();
}

void CameraShakeManager::ClearShake() {
    _wait.CancelAndRenew();
    if (const Ref<VirtualCamera> shaker = std::exchange(_currentShaker, nullptr))
        shaker->amplitudeGain = 0;
}

Task<> CameraShakeManager::ClearAfter(float seconds) {
    co_await Wait::RealSeconds(seconds, _wait.GetToken());
    ClearShake();
}

} // namespace Core
