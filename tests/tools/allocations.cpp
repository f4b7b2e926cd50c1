/*
 * Replaces the global `operator new` and `operator delete` so that tests can measure allocation.
 * The plain forms of new go through `take`, the aligned ones through `takeAligned`, and the
 * deletes through `give`, which keeps one tally of live blocks for all threads. Each thread also
 * has its own switch and counter, which `count` and `stop` bracket.
 */
#include "tools/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every `new` in the test program passes through here; only a thread that is counting pays for
// more than a check.

namespace {

thread_local bool counting = false;
thread_local std::int64_t counted = 0;
// Shared, since a block may be freed on another thread than the one that made it. Relaxed order is
// enough for a plain number that guards no other memory.
std::atomic<std::int64_t> held{0};

void give(void* block) noexcept {
    // Deleting null is legal and must not lower the tally.
    if (block) held.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

void* take(std::size_t size) {
    if (counting) ++counted;
    // `malloc(0)` may return null, which would pass for a failure here, so an empty request takes
    // one byte.
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    held.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void* takeAligned(std::size_t size, std::align_val_t alignment) {
    if (counting) ++counted;
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment, as `aligned_alloc` wants: 40 bytes at 32
    // give 71 / 32 = 2, so 64.
    void* block = std::aligned_alloc(align, (size + align - 1) / align * align);
    if (!block) throw std::bad_alloc();
    held.fetch_add(1, std::memory_order_relaxed);
    return block;
}

}  // namespace

namespace allocations {

void count() {
    counted = 0;
    counting = true;
}

std::int64_t stop() {
    counting = false;
    return counted;
}

std::int64_t live() {
    return held.load(std::memory_order_relaxed);
}

}  // namespace allocations

void* operator new(std::size_t size) {
    return take(size);
}
void* operator new[](std::size_t size) {
    return take(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // This form is `noexcept`: a `bad_alloc` that got out would end the program, so it becomes
    // null.
    try {
        return take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return takeAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return takeAligned(size, alignment);
}
void operator delete(void* block) noexcept {
    give(block);
}
void operator delete[](void* block) noexcept {
    give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    give(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    give(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    give(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    give(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    give(block);
}
