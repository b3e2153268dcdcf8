/*
 * Hands the row to the shared manager, so that shakes replace one another.
 */
#include "core/feedback/CameraShakeData.h"

#include "core/feedback/CameraShakeManager.h"

namespace Core {

void CameraShakeData::Shake(const Ref<VirtualCamera>& camera) const {
    System<CameraShakeManager>().Shake(*this, camera);
}

} // namespace Core
