#pragma once

namespace rr {

// The designer values of the camera that frames the field.
struct CameraFramingSettings {
    // Off: the camera follows the train at its offset, as it always did.
    bool frameField = true;
    // The vertical field of view of the camera's lens, in degrees.
    float fieldOfView = 45.0f;
    // How many rings of enemy cells around the loop stay in view, the border ring included.
    float enemyRing = 2.0f;
    // Of those, how many are always shown whole. Where the free part of the screen is of
    // another shape than the field (a tall phone), the camera comes nearer, as far as these
    // rings allow, so that the fight fills more of it; the rings beyond may then be cut at the
    // narrow sides, though never so far that the whole enemyRing rings would fill the view.
    float wholeRing = 1.0f;
    // The camera comes no nearer than this to what it frames, so a small loop is not blown up;
    // a loop that needs more than maxDistance to show whole is shown in part, the camera
    // following the train inside it.
    float minDistance = 10.0f;
    float maxDistance = 60.0f;
};

}  // namespace rr
