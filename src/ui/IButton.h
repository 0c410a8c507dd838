#pragma once

#include "platform/Event.h"

namespace rr {

// A control of the head-up display that announces its presses.
class IButton {
  public:
    virtual ~IButton() = default;
    virtual Event<>& OnClick() = 0;
};

}  // namespace rr
