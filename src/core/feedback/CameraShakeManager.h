#pragma once

#include "core/feedback/CameraShakeData.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace Core {

/// Runs one shake at a time: a new one replaces the last; `System<CameraShakeManager>()`.
class CameraShakeManager : public Object {
public:
    /// Also steadies it.
    void SetDefaultCamera(const Ref<VirtualCamera>& camera);
    /// Does nothing more than end the last shake if there is neither a camera nor a default one.
    void Shake(const CameraShakeData& data, const Ref<VirtualCamera>& camera = nullptr);
    void ClearShake();

private:
    Task<> ClearAfter(float seconds);

    Ref<VirtualCamera> _defaultShaker;
    Ref<VirtualCamera> _currentShaker;
    CancellationSource _wait;
};

} // namespace Core
