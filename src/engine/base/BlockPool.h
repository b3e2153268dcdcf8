#pragma once

// Memory for the small things that come and go all the time as the game plays: the lives of objects, tweens, the
// frames of coroutines. A freed block waits for the next thing of its size instead of going back to the system, so
// that once a match or a screen has been played through, playing it again costs no allocation. Blocks are taken from
// chunks that are never given back; larger requests go to the system as usual. Any thread may take and give back
// blocks.

#include <cstddef>
#include <memory>

namespace Engine {

namespace BlockPool {

/// The largest request that the pool serves itself.
inline constexpr std::size_t LargestBlock = 1024;

void* Take(std::size_t size, std::size_t alignment);
/// `size` and `alignment` are those it was taken with.
void GiveBack(void* block, std::size_t size, std::size_t alignment) noexcept;

} // namespace BlockPool

/// An allocator over the pool, for `std::allocate_shared` and the containers.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T), alignof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::GiveBack(block, count * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace Engine
