#pragma once

#include <functional>
#include <utility>

#include "platform/ITweenService.h"
#include "platform/IUiObject.h"
#include "platform/Tween.h"

namespace rr {

// The tutorial's pointer at a control: shown while the tutorial singles the control out, it
// bobs towards the control and back, so that it reads as pointing at it. A pointer above its
// control bobs down; one beside it bobs sideways.
class UiTutorialPointer {
  public:
    // bob is how far and which way it moves towards the control, in reference pixels; seconds
    // is the time of one way.
    UiTutorialPointer(ITweenService& tweens, IUiObject& element, const Vec2& bob, float seconds);
    ~UiTutorialPointer() { tween_.Kill(); }
    UiTutorialPointer(const UiTutorialPointer&) = delete;
    UiTutorialPointer& operator=(const UiTutorialPointer&) = delete;

    void SetShown(bool shown);
    // With reduced motion the pointer stands still at its place at rest.
    void SetStill(bool still);
    // Called with the new state whenever the pointer is shown or hidden.
    void OnShownChange(std::function<void(bool)> handler) { onShownChange_ = std::move(handler); }
    IUiObject& Element() const { return element_; }
    // How far from its place towards the control it is drawn now, as a share of the bob.
    float Offset() const { return offset_; }
    // Its place at rest and its farthest place towards the control, between which it moves.
    UiRect Rest() const { return rest_; }
    UiRect Farthest() const;
    // Moves its place at rest and the way it bobs, as when the display turns with the screen.
    void Place(const UiRect& rest, const Vec2& bob);

  private:
    void BobOnce();
    void PlaceAt(float offset);

    ITweenService& tweens_;
    IUiObject& element_;
    UiRect rest_;
    Vec2 bob_;
    float seconds_;
    float offset_ = 0.0f;
    bool shown_ = false;
    bool still_ = false;
    Tween tween_;
    std::function<void(bool)> onShownChange_;
};

}  // namespace rr
