#include "app/components/effects/FloatingText.h"

namespace App {

void FloatingText::Spawn(std::string text, Ref<Node> camera) {
    _cam = std::move(camera);
    txt->text = std::move(text);
    txt->color = color;
    // Starts its animation and its lifetime afresh.
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void FloatingText::Update() {
    // A sign is read from behind its node.
    if (_cam)
        GetNode().SetRotation(Math::LookRotation(GetNode().GetPosition() - _cam->GetPosition()));
}

} // namespace App
