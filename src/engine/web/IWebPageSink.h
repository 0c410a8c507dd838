#pragma once

#include "platform/PointerId.h"
#include "platform/Vec.h"

namespace rr {

// Where the page hands the player's fingers and mouse and the page's life-cycle events.
// Positions are in drawing-buffer pixels with the origin at the top left of the canvas.
class IWebPageSink {
  public:
    virtual ~IWebPageSink() = default;
    // Every finger is its own pointer, named by an id that stays the same from its down to its
    // up: the mouse is the primary pointer, fingers are 1 and up.
    virtual void PointerDown(PointerId pointer, const Vec2& position) = 0;
    virtual void PointerUp(PointerId pointer, const Vec2& position) = 0;
    virtual void PointerMove(PointerId pointer, const Vec2& position) = 0;
    // The page was hidden or left. No frame may follow, so whatever must be kept is kept
    // before this returns.
    virtual void Hidden() = 0;
    // The page is shown again after Hidden.
    virtual void Shown() = 0;
    // The drawing context was lost (the browser took it back) or restored afterwards; every
    // object made in it before the loss is gone.
    virtual void ContextLost() = 0;
    virtual void ContextRestored() = 0;
    // Escape was pressed: the game's back, as a phone's back key.
    virtual void Back() = 0;
};

}  // namespace rr
