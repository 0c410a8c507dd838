#pragma once

#include "platform/Vec.h"

namespace rr {

// Rotation maths in degrees, with +z forward and +y up.
namespace Rotation {

Quat Identity();

// Euler angles in degrees, applied about z, then x, then y.
Quat Euler(float xDeg, float yDeg, float zDeg);
inline Quat Euler(const Vec3& deg) {
    return Euler(deg.x, deg.y, deg.z);
}

// The rotation about the vertical axis by deg degrees: (0, 0, 1) turns towards (1, 0, 0).
Quat Ry(float deg);

// The rotation that turns (0, 0, 1) to direction with up as up; identity for a zero direction.
Quat LookRotation(const Vec3& direction, const Vec3& up = Vec3(0.0f, 1.0f, 0.0f));

Quat AngleAxis(float deg, const Vec3& axis);
Quat Slerp(const Quat& a, const Quat& b, float t);

// The Euler angles of a rotation in degrees, each in [0, 360).
Vec3 EulerAngles(const Quat& q);

inline Vec3 Rotate(const Quat& q, const Vec3& v) {
    return q * v;
}

}  // namespace Rotation
}  // namespace rr
