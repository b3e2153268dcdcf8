/*
 * Registers sounds as a folder of assets, mixer channels as one table, and the two audio
 * components by type.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddFolder<Sound>("sounds/");
    types.AddTable<MixerChannel>("mixer.json");
    types.AddComponents<AudioListener, AudioSource>();
}

} // namespace Engine
