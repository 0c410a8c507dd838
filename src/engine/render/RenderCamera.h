#pragma once

#include <glm/mat4x4.hpp>

#include "platform/SceneNode.h"
#include "platform/Vec.h"

namespace rr {

// A perspective camera's lens.
struct CameraLens {
    // The vertical field of view in degrees.
    float fieldOfView = 50.0f;
    float nearPlane = 0.3f;
    float farPlane = 300.0f;
};

// The matrices and directions of one frame's camera.
struct RenderCamera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    Vec3 position{0.0f};
    // World directions of the screen's right and up, for camera-facing quads.
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};

    // The camera looks along the node's forward (+z) with its up (+y) up, and the node's right
    // (+x) shows on the right of the screen. Scale on the node is ignored.
    static RenderCamera FromNode(const SceneNode& node, const CameraLens& lens, float aspect);
};

}  // namespace rr
