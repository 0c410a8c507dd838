#pragma once

#include "frame/IInputController.h"

namespace rr {

// The drive input. It reads no pointer itself: the head-up display's drive control writes
// IsPressed, and the frame loop observer calls Update every frame of play.
class InputManager final : public IInputController {
  public:
    Event<>& onInputHold() override { return onInputHold_; }
    bool IsPressed() const override { return isPressed_; }
    void SetIsPressed(bool isPressed) override { isPressed_ = isPressed; }
    bool IgnoreInput() const override { return ignoreInput_; }
    void SetIgnoreInput(bool ignoreInput) override { ignoreInput_ = ignoreInput; }

    void Update() override;

  private:
    Event<> onInputHold_;
    bool isPressed_ = false;
    bool ignoreInput_ = false;
};

}  // namespace rr
