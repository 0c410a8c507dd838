#include "AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// The program's own global allocator: every form of new counts, so a test or a benchmark can
// show how often a hot path reaches the heap. Every form takes its memory from malloc, so any
// delete may free what any new gave; the GL driver's shader compiler, for one, frees over-aligned
// blocks through the plain delete. It lives in its own file so the compiler never sees the malloc
// behind a new and the free behind a delete together.
namespace {
std::atomic<long> gAllocations{0};
std::atomic<rr::test::AllocationHook> gHook{nullptr};

void Counted() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (const rr::test::AllocationHook hook = gHook.load(std::memory_order_relaxed))
        hook();
}

void* CountedAlloc(std::size_t size) {
    Counted();
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAlignedAlloc(std::size_t size, std::align_val_t align) {
    Counted();
    const std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
}

// Kept out of line so the compiler never pairs an inlined delete's free with the new that
// made the block, which it would take for a mismatch.
[[gnu::noinline]] void CountedFree(void* p) noexcept {
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = CountedAlloc(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAlloc(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = CountedAlignedAlloc(size, align))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return CountedAlignedAlloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return CountedAlignedAlloc(size, align);
}
void operator delete(void* p) noexcept {
    CountedFree(p);
}
void operator delete[](void* p) noexcept {
    CountedFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    CountedFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    CountedFree(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    CountedFree(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    CountedFree(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    CountedFree(p);
}

namespace rr::test {

long AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

void SetAllocationHook(AllocationHook hook) {
    gHook.store(hook, std::memory_order_relaxed);
}

}  // namespace rr::test
