#pragma once

#include "engine/base/BlockPool.h"
#include "engine/base/Owned.h"

namespace Engine {

/// As `Make`, for the small objects that are made and dropped all the time as the game plays, such as tweens: their
/// memory comes from the block pool, and goes back to it to be used again.
template <std::derived_from<Object> T, class... Args>
[[nodiscard]] Owned<T> MakePooled(Args&&... args) {
    Owned<T> object{std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...)};
    Detail::ObjectAccess::Announce(*object);
    return object;
}

} // namespace Engine
