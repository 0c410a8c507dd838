#pragma once

#include <cstddef>

#include "rails/RailType.h"

namespace rr {

class IMonoRail;

// Lends rail pieces by rail type and takes them back.
class IRailFabric {
  public:
    virtual ~IRailFabric() = default;
    virtual IMonoRail* GetRail(RailType type) = 0;
    // The piece goes back to the pool of its own type.
    virtual void RemoveRail(IMonoRail* rail) = 0;
    virtual void OnReset() = 0;
    // Makes pieces ahead of need, so that at least `idle` of each type wait.
    virtual void Prepare(std::size_t idle) { (void)idle; }
    // Makes pieces ahead of need until the pool of each type owns `owned` of them; they are
    // handed out only when a pool would otherwise make new ones.
    virtual void StockUpTo(std::size_t owned) { (void)owned; }
};

}  // namespace rr
