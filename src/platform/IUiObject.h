#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/UiRect.h"
#include "platform/Vec.h"

namespace rr {

class IUiFadeGroup;

// One element of the head-up display's tree: a rectangle that can be shown or hidden, with an
// optional fill colour. Its children are drawn after it, in creation order, so later
// elements lie on top. The canvas that made it owns it.
class IUiObject {
  public:
    virtual ~IUiObject() = default;

    virtual const std::string& Name() const = 0;
    // nullptr for the canvas's root.
    virtual IUiObject* Parent() const = 0;
    // The element as a fade group, or null: what a cast would find, without its cost for the
    // callers that ask of every element up a chain each frame.
    virtual const IUiFadeGroup* AsFadeGroup() const { return nullptr; }

    // A hidden element hides its whole subtree from drawing and from the pointer.
    virtual void SetActive(bool active) = 0;
    virtual bool ActiveSelf() const = 0;
    // Shown and every ancestor shown.
    virtual bool ActiveInHierarchy() const = 0;

    virtual const UiRect& Rect() const = 0;
    virtual void SetRect(const UiRect& rect) = 0;

    // Scales the element and its subtree about its pivot; (1, 1) by default.
    virtual Vec2 Scale() const = 0;
    virtual void SetScale(const Vec2& scale) = 0;

    // The colour its rectangle is filled with; fully transparent by default.
    virtual const Color& FillColor() const = 0;
    virtual void SetFillColor(const Color& color) = 0;

    // Whether a pointer on its rectangle stops here instead of reaching what lies below.
    // Buttons and pointer triggers catch pointers by default, other elements do not.
    virtual bool CatchesPointer() const = 0;
    virtual void SetCatchesPointer(bool catches) = 0;
};

}  // namespace rr
