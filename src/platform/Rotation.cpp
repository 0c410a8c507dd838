#include "platform/Rotation.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace rr::Rotation {

namespace {
float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 360.0f)
        d -= 360.0f;
    return d;
}

// The cosine and sine of half an angle from its own, each from the formula that does not
// cancel near that angle.
void HalfAngle(float c, float s, float& halfCos, float& halfSin) {
    if (c >= 0.0f) {
        halfCos = std::sqrt(0.5f * (1.0f + c));
        halfSin = s / (2.0f * halfCos);
    } else {
        halfSin = std::sqrt(0.5f * (1.0f - c));
        if (s < 0.0f)
            halfSin = -halfSin;
        halfCos = s / (2.0f * halfSin);
    }
}

// The look along a unit direction with the world up, as a turn about y after a tilt about x,
// built from half angles without a matrix. flat is the length of the direction's horizontal
// part, not zero. The sign is the one a rotation matrix's conversion gives: its largest
// component positive.
Quat LookUpright(const Vec3& d, float flat) {
    float yawCos = 0.0f, yawSin = 0.0f, tiltCos = 0.0f, tiltSin = 0.0f;
    HalfAngle(d.z / flat, d.x / flat, yawCos, yawSin);
    HalfAngle(flat, -d.y, tiltCos, tiltSin);
    Quat q(yawCos * tiltCos, yawCos * tiltSin, yawSin * tiltCos, -yawSin * tiltSin);
    float largest = q.w;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(q[i]) > std::fabs(largest))
            largest = q[i];
    }
    return largest < 0.0f ? -q : q;
}

}  // namespace

Quat Identity() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

Quat Euler(float xDeg, float yDeg, float zDeg) {
    const Quat qx = glm::angleAxis(glm::radians(xDeg), Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(glm::radians(yDeg), Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(glm::radians(zDeg), Vec3(0, 0, 1));
    return qy * qx * qz;
}

Quat Ry(float deg) {
    return glm::angleAxis(glm::radians(deg), Vec3(0, 1, 0));
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
    const float len = glm::length(direction);
    if (!(len > 1e-6f))
        return Identity();
    const Vec3 d = direction / len;
    // Zombies, shots and barrels look with the world up every frame: that case needs no basis.
    if (up == Vec3(0.0f, 1.0f, 0.0f)) {
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        if (flat >= 1e-6f)
            return LookUpright(d, flat);
    }
    Vec3 u = up;
    // Looking straight along the up axis: pick another up so the basis exists. That
    // one lies along z, so a zero up or one along a z direction needs the world up.
    if (glm::length(glm::cross(u, d)) < 1e-6f)
        u = Vec3(0, 0, d.y > 0.0f ? -1.0f : 1.0f);
    if (glm::length(glm::cross(u, d)) < 1e-6f)
        u = Vec3(0, 1, 0);
    return glm::normalize(glm::quatLookAtLH(d, u));
}

Quat AngleAxis(float deg, const Vec3& axis) {
    return glm::angleAxis(glm::radians(deg), glm::normalize(axis));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, t);
}

Vec3 EulerAngles(const Quat& qIn) {
    // Inverse of Euler(): q = qy * qx * qz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // Column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) < 0.99999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

}  // namespace rr::Rotation
