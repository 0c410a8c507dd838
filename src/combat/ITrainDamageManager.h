#pragma once

#include <cstdint>

namespace rr {

// Turns a cannon's level and the damage upgrade into damage, reload time and projectile speed.
class ITrainDamageManager {
  public:
    virtual ~ITrainDamageManager() = default;
    // The damage upgrade's bonus: a cannon deals (1 + PercentDamage) times its base damage.
    virtual float PercentDamage() const = 0;
    virtual void SetPercentDamage(float percentDamage) = 0;
    virtual float GetCannonDamage(std::int32_t lvl) const = 0;
    // Seconds between two shots.
    virtual float GetCannonReload(std::int32_t lvl) const = 0;
    // The factor on a projectile's base speed.
    virtual float GetProjectileSpeed(std::int32_t lvl) const = 0;
};

}  // namespace rr
