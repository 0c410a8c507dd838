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
    // Makes pieces ahead of need until `inUse` pieces of each type can be handed out at once
    // without making one; they are handed out only when a pool would otherwise make new ones.
    virtual void StockFor(std::size_t inUse) { (void)inUse; }
};

}  // namespace rr
