/*
 * Ties each kind of animation asset to the folder it is read from, and makes `Animator` known as a
 * component.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.AddFolder<AnimationClip>("animations/clips/");
    types.AddFolder<AnimatorController>("animations/controllers/");
    types.AddComponents<Animator>();
}

} // namespace Engine
