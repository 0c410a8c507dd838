#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/BlockPool.h"

namespace rr {

// A standard allocator over a shared BlockPool: single objects that fit a block come from the
// pool, everything else (arrays, larger objects, or any allocation without a pool) from the
// heap. It suits node-based containers and std::allocate_shared, whose nodes and control
// blocks are allocated one at a time. Copies share the pool and keep it alive, so an object
// may outlive the owner that made it.
template <typename T>
class PoolAllocator {
  public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    PoolAllocator() noexcept = default;
    explicit PoolAllocator(std::shared_ptr<BlockPool> pool) noexcept : pool_(std::move(pool)) {}
    template <typename U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(other.pool()) {}

    T* allocate(std::size_t n) {
        if (FromPool(n))
            return static_cast<T*>(pool_->Allocate());
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }

    void deallocate(T* p, std::size_t n) noexcept {
        if (FromPool(n))
            pool_->Deallocate(p);
        else
            ::operator delete(p);
    }

    const std::shared_ptr<BlockPool>& pool() const noexcept { return pool_; }

    template <typename U>
    bool operator==(const PoolAllocator<U>& other) const noexcept {
        return pool_ == other.pool();
    }
    template <typename U>
    bool operator!=(const PoolAllocator<U>& other) const noexcept {
        return pool_ != other.pool();
    }

  private:
    bool FromPool(std::size_t n) const noexcept {
        return pool_ && n == 1 && sizeof(T) <= pool_->BlockSize() &&
               alignof(T) <= alignof(std::max_align_t);
    }

    std::shared_ptr<BlockPool> pool_;
};

}  // namespace rr
