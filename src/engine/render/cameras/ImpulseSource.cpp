/*
 * Turns an impulse into a fading cosine swing and hands copies, scaled by force, to the rigs that
 * see the source.
 */
#include "engine/render/cameras/ImpulseSource.h"

#include "engine/render/Roster.h"
#include "engine/render/cameras/CameraRig.h"

namespace Engine {

Vec3 Impulse::GetOffset(float age) const {
    // Halfway through, `left` is 0.5, so the swing has a quarter of its strength.
    const float left = age < duration ? 1 - age / duration : 0;
    return velocity * (left * left * std::cos(2 * Math::Pi * frequency * age));
}

void ImpulseSource::GenerateImpulse(float force) const {
    for (CameraRig* rig : Roster<CameraRig>::GetAll()) {
        if (rig->Sees(GetNode()))
            rig->AddImpulse({velocity * force, duration, frequency});
    }
}

} // namespace Engine
