#pragma once

#include "platform/UiRect.h"
#include "platform/Vec.h"

namespace rr {

// A rectangle of the ground (y = 0), in world x and z.
struct GroundRect {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
};

// Where a camera of fixed direction and lens must stand to show a rectangle of the ground.
struct CameraPlacement {
    // The point of the ground the camera's centre looks at.
    Vec3 lookPoint{0.0f};
    // How far the camera stands from it, back along its direction.
    float distance = 0.0f;
};

// Frames a rectangle of the ground in a part of the screen with a perspective camera that looks
// down along a fixed direction: the nearest place from which the whole rectangle shows inside
// that part, centred in it.
class CameraFraming {
  public:
    // toCamera points from the ground up to the camera (the follow camera's offset); the
    // field of view is vertical, in degrees.
    CameraFraming(const Vec3& toCamera, float verticalFieldOfView);

    // The placement that shows rect inside view (pixels of a screen of screenSize, y down).
    CameraPlacement Frame(const GroundRect& rect, const Vec2& screenSize,
                          const UiScreenRect& view) const;

    // The look point and distance that put the ground point at the centre of view, from the
    // given distance.
    CameraPlacement Centre(const Vec3& groundPoint, float distance, const Vec2& screenSize,
                           const UiScreenRect& view) const;

    // Where a world point shows on the screen, in pixels, seen from the eye; points behind the
    // camera come back mirrored, so callers test InFront as well.
    Vec2 Project(const Vec3& eye, const Vec3& point, const Vec2& screenSize) const;
    bool InFront(const Vec3& eye, const Vec3& point) const;

    // The unit direction from what the camera looks at back to the camera.
    const Vec3& Back() const { return back_; }
    // Where the camera's eye is for a placement.
    Vec3 Eye(const CameraPlacement& placement) const {
        return placement.lookPoint + back_ * placement.distance;
    }

  private:
    Vec3 back_;
    Vec3 right_;
    Vec3 up_;
    Vec3 forward_;
    float tanHalf_;
};

}  // namespace rr
