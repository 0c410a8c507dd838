#pragma once

#include "platform/IUiObject.h"
#include "platform/Vec.h"

namespace rr {

// Delivers the pointer to the element a player would touch: the topmost shown element that
// catches pointers at that point, skipping the subtrees of fade groups that do not block
// input, and from it the nearest button or pointer trigger at or above it. Elements that are
// not interactable, or lie in a fade group that is not, take the pointer without responding.
class IUiEventSystem {
  public:
    virtual ~IUiEventSystem() = default;

    // The element a pointer at the screen position stops on, or nullptr over nothing.
    virtual IUiObject* HitTest(const Vec2& screenPosition) const = 0;
    virtual void PointerDown(const Vec2& screenPosition) = 0;
    virtual void PointerUp(const Vec2& screenPosition) = 0;
    // True between a pointer down that reached a button or trigger and its pointer up.
    virtual bool IsPressing() const = 0;
};

}  // namespace rr
