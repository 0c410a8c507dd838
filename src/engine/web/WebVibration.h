#pragma once

#include "platform/IVibration.h"

namespace rr {

// The phone's vibration through the browser; browsers without it ignore the request.
class WebVibration final : public IVibration {
  public:
    void Vibrate(int milliseconds) override;
};

}  // namespace rr
