#pragma once

// Whoever includes this names the app's shared types (`PlayerSave`, `GameInfo`, `UIScreen`, `IEventBus`, `IUserPrefs`)
// without their namespaces, as it does those of the engine and the core.

#include "core/Prelude.h"

namespace App {}
namespace Kto::UiFramework {}
namespace Utils::UserPrefs {}
namespace VornGames::EventSystem {}
namespace VornGames::Savable {}

using namespace App;
using namespace Kto::UiFramework;
using namespace Utils::UserPrefs;
using namespace VornGames::EventSystem;
using namespace VornGames::Savable;
