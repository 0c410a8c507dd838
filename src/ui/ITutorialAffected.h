#pragma once

#include "ui/IButton.h"

namespace rr {

// A control the tutorial can single out (its pointer shown) or block. A blocked control looks
// dimmed, and a press on it does nothing but raise OnBlockedPress, so the tutorial can say why.
class ITutorialAffected : public IButton {
  public:
    virtual void ActivateTutorial(bool val) = 0;
    virtual bool IgnoreClick() const = 0;
    virtual void SetIgnoreClick(bool ignoreClick) = 0;
    virtual Event<>& OnBlockedPress() = 0;
};

}  // namespace rr
