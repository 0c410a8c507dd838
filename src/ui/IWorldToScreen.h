#pragma once

#include <span>

#include "platform/Vec.h"

namespace rr {

// A world point as it shows on the screen: its position in pixels, y down, and whether it lies
// in front of the camera (a point behind it has no place on the screen; the position given then
// is its mirror image, which still tells the side it lies on).
struct ScreenPoint {
    Vec2 at{0.0f};
    bool inFront = false;
};

// Where points of the world show on the screen through the game's camera, for what the
// head-up display draws over the field.
class IWorldToScreen {
  public:
    virtual ~IWorldToScreen() = default;
    // Maps world[i] to screen[i] for as many points as both hold; many at once, as the head-up
    // display asks for every zombie each frame and the camera's eye and screen are the same
    // for them all.
    virtual void ToScreen(std::span<const Vec3> world, std::span<ScreenPoint> screen) const = 0;
};

}  // namespace rr
