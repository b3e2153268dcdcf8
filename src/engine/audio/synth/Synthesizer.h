#pragma once

#include "engine/audio/synth/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace Engine {

inline constexpr int SampleRate = 44100;

/// Mono samples, the same every time. Safe on any thread.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe);

} // namespace Engine
