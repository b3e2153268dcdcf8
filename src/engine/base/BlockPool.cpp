#include "engine/base/BlockPool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <utility>

namespace Engine::BlockPool {
namespace {

constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t ChunkSize = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// Free lists by size, in steps of a granule. It is made once and lives as long as the process, so that whatever
/// is freed during exit still finds it.
struct Shelves {
    std::mutex mutex;
    std::array<FreeBlock*, LargestBlock / Granule> free{};
    std::byte* chunkLeft = nullptr;
    std::size_t chunkSpace = 0;

    void* Carve(std::size_t size) {
        if (chunkSpace < size) {
            // What was left of the last chunk is too small for this shelf, and stays unused.
            chunkLeft = static_cast<std::byte*>(::operator new(ChunkSize));
            chunkSpace = ChunkSize;
        }
        chunkSpace -= size;
        return std::exchange(chunkLeft, chunkLeft + size);
    }
};

Shelves& GetShelves() {
    static auto* const shelves = new Shelves;
    return *shelves;
}

bool IsServed(std::size_t size, std::size_t alignment) {
    return size <= LargestBlock && alignment <= Granule;
}

std::size_t GetShelf(std::size_t size) {
    return (std::max<std::size_t>(size, 1) - 1) / Granule;
}

// Through the ordinary operator where it can, so that whoever counts allocations sees these too.
void* TakeFromSystem(std::size_t size, std::size_t alignment) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return ::operator new(size, std::align_val_t{alignment});
    return ::operator new(size);
}

void GiveBackToSystem(void* block, std::size_t alignment) noexcept {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete(block, std::align_val_t{alignment});
    else
        ::operator delete(block);
}

} // namespace

void* Take(std::size_t size, std::size_t alignment) {
    if (!IsServed(size, alignment))
        return TakeFromSystem(size, alignment);
    const std::size_t shelf = GetShelf(size);
    Shelves& shelves = GetShelves();
    const std::scoped_lock lock{shelves.mutex};
    if (FreeBlock* block = shelves.free[shelf]) {
        ASAN_UNPOISON_MEMORY_REGION(block, (shelf + 1) * Granule);
        shelves.free[shelf] = block->next;
        return block;
    }
    return shelves.Carve((shelf + 1) * Granule);
}

void GiveBack(void* block, std::size_t size, std::size_t alignment) noexcept {
    if (!block)
        return;
    if (!IsServed(size, alignment)) {
        GiveBackToSystem(block, alignment);
        return;
    }
    const std::size_t shelf = GetShelf(size);
    Shelves& shelves = GetShelves();
    const std::scoped_lock lock{shelves.mutex};
    shelves.free[shelf] = ::new (block) FreeBlock{shelves.free[shelf]};
    // The address sanitizer still catches a use after the free, but for the link that the shelf keeps in the block.
    ASAN_POISON_MEMORY_REGION(static_cast<std::byte*>(block) + sizeof(FreeBlock),
                              (shelf + 1) * Granule - sizeof(FreeBlock));
}

} // namespace Engine::BlockPool
