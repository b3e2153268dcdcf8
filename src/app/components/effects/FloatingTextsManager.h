#pragma once

#include "app/components/effects/FloatingText.h"

namespace App {

/// Puts up floating texts, from the shared instance pool.
class FloatingTextsManager : public Component {
public:
    Prefab<FloatingText> textTemplate;
    Ref<Node> cam;
    std::vector<std::string> praiseText;
    /// That `SpawnPraiseText` shows anything.
    float chance = 0.5f;

    void SpawnText(Vec3 position, std::string text) const;
    void SpawnPraiseText(Vec3 position) const;

    void Start() override;

    DESCRIBE(FloatingTextsManager, (Component), textTemplate, cam, praiseText, chance)
};

} // namespace App
