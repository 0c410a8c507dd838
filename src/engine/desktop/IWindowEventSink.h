#pragma once

#include "platform/PointerId.h"
#include "platform/Vec.h"

namespace rr {

// Where the desktop window hands the player's pointer and the application's life-cycle
// events. Positions are in drawable pixels with the origin at the top left. The mouse is the
// primary pointer and every finger has a pointer of its own while it touches.
class IWindowEventSink {
  public:
    virtual ~IWindowEventSink() = default;
    virtual void PointerDown(PointerId pointer, const Vec2& position) = 0;
    virtual void PointerUp(PointerId pointer, const Vec2& position) = 0;
    virtual void PointerMove(PointerId pointer, const Vec2& position) = 0;
    virtual void FocusChanged(bool hasFocus) = 0;
    virtual void Paused(bool pauseStatus) = 0;
    virtual void Quitting() = 0;
    // Escape or the back key.
    virtual void Back() = 0;
};

}  // namespace rr
