#pragma once

#include <string>

#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiObject.h"
#include "platform/IUiPointerTrigger.h"
#include "platform/IUiText.h"
#include "platform/UiRect.h"
#include "platform/Vec.h"

namespace rr {

// The head-up display's element tree, laid out on a canvas of the reference resolution that is
// scaled to fit the screen. It owns every element it makes; elements live as long as it does.
// A new element is shown, fills its parent (UiRect's default) and is drawn after its
// existing siblings.
class IUiCanvas {
  public:
    static constexpr float kReferenceWidth = 540.0f;
    static constexpr float kReferenceHeight = 960.0f;

    virtual ~IUiCanvas() = default;

    // The root fills the screen; parent nullptr means the root.
    virtual IUiObject* Root() = 0;
    // Fills the part of the screen inside the safe-area insets, whatever they are now; panels
    // and buttons belong under it, while dimmers and full-screen covers belong under the root.
    virtual IUiObject* SafeArea() = 0;
    virtual IUiObject* CreateObject(const std::string& name, IUiObject* parent,
                                    const UiRect& rect = {}) = 0;
    virtual IUiText* CreateText(const std::string& name, IUiObject* parent,
                                const UiRect& rect = {}) = 0;
    virtual IUiButton* CreateButton(const std::string& name, IUiObject* parent,
                                    const UiRect& rect = {}) = 0;
    virtual IUiFadeGroup* CreateFadeGroup(const std::string& name, IUiObject* parent,
                                          const UiRect& rect = {}) = 0;
    virtual IUiPointerTrigger* CreatePointerTrigger(const std::string& name, IUiObject* parent,
                                                    const UiRect& rect = {}) = 0;

    // Where the element is on the screen now, scales included.
    virtual UiScreenRect ScreenRect(const IUiObject& element) const = 0;
    // Screen pixels per reference pixel.
    virtual float CanvasScale() const = 0;
};

}  // namespace rr
