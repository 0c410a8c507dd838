#pragma once

#include "platform/UiRect.h"
#include "platform/Vec.h"

namespace rr {

// What the head-up display leaves of the screen for the field, for a camera that frames the
// field where the player can see it.
class IHudView {
  public:
    virtual ~IHudView() = default;
    // The whole screen in pixels.
    virtual Vec2 ScreenSize() const = 0;
    // The part of the screen, in pixels, that no panel or button covers: inside the safe area,
    // below the top bar and above the controls.
    virtual UiScreenRect FieldView() const = 0;
};

}  // namespace rr
