#pragma once

#include "platform/Vec.h"

namespace rr {

// Where a point of the world shows on the screen through the game's camera, for what the
// head-up display draws over the field.
class IWorldToScreen {
  public:
    virtual ~IWorldToScreen() = default;
    // The screen position of a world point in pixels, y down, and whether the point lies in
    // front of the camera (a point behind it has no place on the screen; the position given
    // then is its mirror image, which still tells the side it lies on).
    virtual bool ToScreen(const Vec3& world, Vec2& screen) const = 0;
};

}  // namespace rr
