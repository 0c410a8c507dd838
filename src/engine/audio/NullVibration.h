#pragma once

#include "platform/IVibration.h"

namespace rr {

// The vibration of platforms that have none: desktop, headless runs and tests.
class NullVibration final : public IVibration {
  public:
    void Vibrate(int) override {}
};

}  // namespace rr
