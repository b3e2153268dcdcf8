#pragma once

#include "app/Prelude.h"
#include "engine/render/effects/WorldText.h"

namespace App {

/// A word that pops up in the world. Its template gives it its motion and its lifetime.
class FloatingText : public Component {
public:
    Ref<WorldText> txt;
    Color color;

    void Spawn(std::string text, Ref<Node> camera);

    void Update() override;

private:
    Ref<Node> _cam;

    DESCRIBE(FloatingText, (Component), txt, color)
};

} // namespace App
