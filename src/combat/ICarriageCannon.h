#pragma once

#include <cstdint>

#include "combat/ICannon.h"

namespace rr {

// The cannon of one carriage; its level is the carriage's.
class ICarriageCannon : public ICannon {
  public:
    virtual std::int32_t Level() const = 0;
    // Also sets the projectile speed factor for the level.
    virtual void SetLevel(std::int32_t level) = 0;
};

}  // namespace rr
