#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// A group of sounds whose level is set together: a row of assets/mixer.json. The channel "Master" is over them all.
class MixerChannel : public Asset {
public:
    /// In decibels, until `Audio::SetLevel` says otherwise.
    float level = 0;

    DESCRIBE(MixerChannel, (Asset), level)
};

} // namespace Engine
