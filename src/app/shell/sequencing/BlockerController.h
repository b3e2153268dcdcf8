#pragma once

#include "app/Prelude.h"

namespace App {

/// Switches its node off when its scene starts.
class BlockerController : public Component {
public:
    void Start() override { GetNode().SetActive(false); }

    DESCRIBE(BlockerController, (Component))
};

} // namespace App
