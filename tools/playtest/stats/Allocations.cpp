#include "playtest/stats/Allocations.h"

#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {
thread_local std::int64_t allocations = 0;
} // namespace

std::int64_t Playtest::CountAllocations() {
    return allocations;
}

#if __has_feature(address_sanitizer)

// The sanitizer needs its own operator new to catch mismatched deletes, and calls this after each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// The array and non-throwing forms end up here too.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
