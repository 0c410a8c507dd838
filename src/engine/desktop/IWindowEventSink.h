#pragma once

#include "platform/Vec.h"

namespace rr {

// Where the desktop window hands the player's pointer and the application's life-cycle
// events. Positions are in drawable pixels with the origin at the top left.
class IWindowEventSink {
  public:
    virtual ~IWindowEventSink() = default;
    virtual void PointerDown(const Vec2& position) = 0;
    virtual void PointerUp(const Vec2& position) = 0;
    virtual void PointerMove(const Vec2& position) = 0;
    virtual void FocusChanged(bool hasFocus) = 0;
    virtual void Paused(bool pauseStatus) = 0;
    virtual void Quitting() = 0;
};

}  // namespace rr
