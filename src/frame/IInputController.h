#pragma once

#include "frame/IObserver.h"
#include "platform/Event.h"

namespace rr {

// Turns the held drive control into one hold event per updated frame.
class IInputController : public IObserver {
  public:
    // Raised once per update while the control is held; the train's movement hangs on it.
    virtual Event<>& onInputHold() = 0;
    // True while the player holds the drive control; written by the head-up display.
    virtual bool IsPressed() const = 0;
    virtual void SetIsPressed(bool isPressed) = 0;
    // While true, no hold events are raised.
    virtual bool IgnoreInput() const = 0;
    virtual void SetIgnoreInput(bool ignoreInput) = 0;
};

}  // namespace rr
