#pragma once

#include <cstdint>

#include "combat/ICanon.h"

namespace rr {

// The cannon a carriage carries; its level follows the carriage's.
class ICarriageCanon : public ICanon {
  public:
    virtual std::int32_t Level() const = 0;
    // Also sets the projectile speed factor of the level.
    virtual void SetLevel(std::int32_t level) = 0;
};

}  // namespace rr
