#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rr {

// World-space vectors and rotations in single precision. The field lies in
// the x-z plane at y = 0 with y up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

}  // namespace rr
