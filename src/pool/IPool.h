#pragma once

#include <cstddef>

namespace rr {

// A pool of reusable scene objects: objects come out of it, go back into it, and are never
// destroyed while the scene lives. T is the handle the pool hands out, usually a pointer.
template <class T>
class IPool {
  public:
    virtual ~IPool() = default;
    virtual T GetFromPool() = 0;
    virtual void AddToPool(T item) = 0;
    // Takes back every object that is still handed out.
    virtual void ResetPool() = 0;
    // Makes objects ahead of need until at least `idle` of them wait, so that a pool that
    // would grow in play grows while a level is built instead.
    virtual void Prepare(std::size_t idle) { (void)idle; }
    // Makes objects ahead of need, kept apart from the queue, until `inUse` of them can be handed
    // out at once without making one: when the pool runs short it takes these, in the order they
    // were made, before it makes new ones, so it hands out the same objects in the same order.
    virtual void StockFor(std::size_t inUse) { (void)inUse; }
};

}  // namespace rr
