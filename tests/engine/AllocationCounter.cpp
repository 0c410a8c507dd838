#include "engine/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The test program's own global allocator: it counts, so a test can show that a
// warmed hot path allocates nothing. It lives in its own file so the compiler
// never sees the malloc behind a new and the free behind a delete together.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// The no-throw forms too: the library's temporary buffers (a stable sort's) take them and free
// through the plain delete, so they must come from the same malloc, or the address sanitizer
// sees a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace rr::test {

long AllocationCount() {
    return gAllocations.load();
}

}  // namespace rr::test
