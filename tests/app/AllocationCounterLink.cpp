// The counting allocator of the engine tests, so that this program can show that a warmed
// capture allocates nothing.
#include "engine/AllocationCounter.cpp"

#include <cstdlib>
#include <new>

// The shared counter replaces only the plain forms. The library's temporary buffers (a stable
// sort's) use the no-throw forms and free through the plain delete, so those forms must come
// from malloc too, or the address sanitizer sees a mismatch.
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
