#pragma once

#include "platform/Event.h"
#include "platform/IUiObject.h"

namespace rr {

// A pressable button. It is pressed when a pointer goes down and comes up again on it while
// it and every fade group around it are interactable.
class IUiButton : public virtual IUiObject {
  public:
    virtual Event<>& OnPress() = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

}  // namespace rr
