#pragma once

#include "app/ICameraController.h"
#include "platform/IFollowCamera.h"
#include "platform/Vec.h"

namespace rr {

// The camera's scene component: it points the follow camera at the train's camera anchor by
// default, or at another node for a while.
class CameraController final : public ICameraController {
  public:
    explicit CameraController(IFollowCamera& cam) : cam_(cam) {}

    // Remembers the default target and follows it.
    void Init(SceneNode* trainTarget);
    void SetTarget(SceneNode* target) override;
    void ResetTarget() override;

    SceneNode* TrainTarget() const { return trainTarget_; }

    // Designer-set; the follow camera is set up with its own offset and nothing reads this.
    Vec3 offset{0.0f};

  private:
    IFollowCamera& cam_;
    SceneNode* trainTarget_ = nullptr;
};

}  // namespace rr
