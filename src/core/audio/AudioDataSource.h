#pragma once

#include "engine/assets/AssetSource.h"

namespace Core {

/// The files of assets/audio/, and for any other name the recipe of that name with the default settings.
std::unique_ptr<Engine::AssetSource> MakeAudioDataSource();

} // namespace Core
