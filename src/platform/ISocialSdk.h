#pragma once

namespace rr {

// The social network's SDK, which only needs to hear that the app was started or activated.
class ISocialSdk {
  public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Sets the SDK up without any callback of the game.
    virtual void Init() = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace rr
