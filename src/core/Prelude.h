#pragma once

// What the game adds to the engine's vocabulary: injection. Whoever includes this also names the rest of the core
// (saves, currencies, rewards, sounds, the toolbox) without its namespace.

#include "core/injection/Inject.h"
#include "core/injection/Injector.h"
#include "engine/Prelude.h"

namespace Kto::Toolbox {}

using namespace Core;
using namespace Kto::Toolbox;
