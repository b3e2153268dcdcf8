/*
 * Takes floating texts from the shared pool, which Start fills with five, and hands each its words
 * and the camera.
 */
#include "app/components/effects/FloatingTextsManager.h"

#include "core/toolbox/pools/InstancePool.h"

namespace App {

void FloatingTextsManager::Start() {
    constexpr int PreloadedTexts = 5;
    System<SimplePool>().Preload(textTemplate.GetTemplate(), PreloadedTexts);
}

void FloatingTextsManager::SpawnText(Vec3 position, std::string text) const {
    System<SimplePool>().Get(textTemplate, position, Math::FromEuler({}))->Spawn(std::move(text), cam);
}

void FloatingTextsManager::SpawnPraiseText(Vec3 position) const {
    // The roll comes first, so a call that fails it picks no word.
    if (Random::Effects().Value() < chance)
        SpawnText(position, Random::Effects().Pick(praiseText));
}

} // namespace App
