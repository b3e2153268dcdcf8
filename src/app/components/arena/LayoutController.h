#pragma once

#include "app/Prelude.h"

namespace App {

/// The box that a match is played in, centred on its node. The parts that a template names are unit cubes or planes,
/// which are stretched to fit when it wakes.
class LayoutController : public Component {
public:
    /// Half the width and half the depth.
    Vec2 XZSize;
    float Height = 0;

    OptionalRef<Node> ground;
    /// Shows the box's extent to whoever builds an arena; hidden in play.
    OptionalRef<Node> glassWall;
    OptionalRef<Node> wallLeft;
    OptionalRef<Node> wallRight;
    OptionalRef<Node> wallFront;
    OptionalRef<Node> wallBack;
    OptionalRef<Node> wallTop;

    void Awake() override;
    void Start() override;

    DESCRIBE(LayoutController, (Component), XZSize, Height, ground, glassWall, wallLeft, wallRight, wallFront, wallBack,
             wallTop)
};

} // namespace App
