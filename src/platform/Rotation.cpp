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
