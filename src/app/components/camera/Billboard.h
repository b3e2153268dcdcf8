#pragma once

#include "app/Prelude.h"

namespace App {

/// Keeps its node turned to the main camera.
class Billboard : public Component {
public:
    /// Parallel to the picture, rather than looking at the camera itself.
    bool alignNotLook = true;
    /// Stays upright.
    bool onlyYAxis = true;

    void Start() override;
    void LateUpdate() override;

private:
    Ref<Node> _camera;

    DESCRIBE(Billboard, (Component), alignNotLook, onlyYAxis)
};

} // namespace App
