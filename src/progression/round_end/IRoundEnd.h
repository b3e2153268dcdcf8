#pragma once

#include "app/Prelude.h"

namespace Main {

/// One step of what follows a match back in the menu, such as the trophy road's progress. The sequence waits for it
/// to end before it starts the next.
class IRoundEnd {
public:
    virtual ~IRoundEnd() = default;

    virtual Task<> Run() = 0;
};

} // namespace Main
