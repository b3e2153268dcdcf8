#pragma once

#include "match/balls/BallController.h"

namespace Game {

/// Keeps a marker on a ball's surface, by which its size on the screen is measured.
class BallEdgeController final : public Component {
public:
    const Node& GetEdge() const { return *_edgeObj; }

    void Awake() override {
        _edgeObj->SetLocalPosition(Axis::Right * GetNode().GetComponentInParent<BallController>()->GetRadius());
    }

private:
    Ref<Node> _edgeObj;

    DESCRIBE(BallEdgeController, (Component), _edgeObj)
};

} // namespace Game
