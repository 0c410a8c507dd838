/*
 * Builds a frame's view and projection matrices from a scene node and a lens.
 */
#include "engine/render/RenderCamera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rr {

RenderCamera RenderCamera::FromNode(const SceneNode& node, const CameraLens& lens, float aspect) {
    RenderCamera camera;
    camera.position = node.WorldPosition();
    camera.right = node.Right();
    camera.up = node.Up();
    const Vec3 forward = node.Forward();
    // Rows: right, up and backward, as the eye space of the projection looks down -z.
    glm::mat4 view(1.0f);
    // glm indexes by column first, so view[c][r] fills row r.
    for (int c = 0; c < 3; ++c) {
        view[c][0] = camera.right[c];
        view[c][1] = camera.up[c];
        view[c][2] = -forward[c];
    }
    // The translation takes the camera's position to the origin. For a camera at z = -10 looking
    // along +z, the world origin lands at eye z = -10, in front of it.
    view[3][0] = -glm::dot(camera.right, camera.position);
    view[3][1] = -glm::dot(camera.up, camera.position);
    view[3][2] = glm::dot(forward, camera.position);
    camera.view = view;
    camera.projection =
        glm::perspective(glm::radians(lens.fieldOfView), aspect > 0.0f ? aspect : 1.0f,
                         lens.nearPlane, lens.farPlane);
    camera.viewProjection = camera.projection * camera.view;
    return camera;
}

}  // namespace rr
