#pragma once

#include "platform/IUiObject.h"
#include "platform/PointerId.h"
#include "platform/Vec.h"

namespace rr {

// Delivers the pointer to the element a player would touch: the topmost shown element that
// catches pointers at that point, skipping the subtrees of fade groups that do not block
// input, and from it the nearest button or pointer trigger at or above it. Elements that are
// not interactable, or lie in a fade group that is not, take the pointer without responding.
// Every pointer presses on its own, so one finger can hold a control while another taps.
class IUiEventSystem {
  public:
    virtual ~IUiEventSystem() = default;

    // The element a pointer at the screen position stops on, or nullptr over nothing.
    virtual IUiObject* HitTest(const Vec2& screenPosition) const = 0;
    virtual void PointerDown(PointerId pointer, const Vec2& screenPosition) = 0;
    virtual void PointerUp(PointerId pointer, const Vec2& screenPosition) = 0;
    // The primary pointer's down and up.
    void PointerDown(const Vec2& screenPosition) { PointerDown(kPrimaryPointer, screenPosition); }
    void PointerUp(const Vec2& screenPosition) { PointerUp(kPrimaryPointer, screenPosition); }
    // True while any pointer whose down reached a button or trigger is not yet up.
    virtual bool IsPressing() const = 0;
};

}  // namespace rr
