#include "app/CameraController.h"

namespace rr {

void CameraController::Init(SceneNode* trainTarget) {
    trainTarget_ = trainTarget;
    cam_.Follow(trainTarget_);
}

void CameraController::SetTarget(SceneNode* target) {
    cam_.Follow(target);
}

void CameraController::ResetTarget() {
    cam_.Follow(trainTarget_);
}

}  // namespace rr
