#pragma once

#include "platform/ILog.h"
#include "platform/ISocialSdk.h"

namespace rr {

// A social SDK that is not connected to any network: it only notes its set-up in the log.
class LogSocialSdk final : public ISocialSdk {
  public:
    explicit LogSocialSdk(ILog& log) : log_(log) {}

    bool IsInitialized() const override { return initialized_; }
    void Init() override;
    void ActivateApp() override;

  private:
    ILog& log_;
    bool initialized_ = false;
};

}  // namespace rr
