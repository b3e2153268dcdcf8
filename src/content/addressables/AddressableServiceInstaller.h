#pragma once

#include "framework/container/DiContainer.h"

namespace Content {

/// Puts the content service and its bundle provider into the framework's container, with the authored settings.
class AddressableServiceInstaller {
public:
    static void Install(VornGames::Framework::DiContainer& container);
};

} // namespace Content
