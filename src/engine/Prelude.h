#pragma once

// The vocabulary that every file of the game speaks: objects and references, events, coroutines, nodes, data and time.
// Game code includes this, and names these without `Engine::`. The engine's own files include what they use instead.

#include "engine/assets/Assets.h"
#include "engine/assets/Kinds.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/ScopeExit.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Template.h"

namespace Engine {
class TypeRegistry;
}

using namespace Engine;
