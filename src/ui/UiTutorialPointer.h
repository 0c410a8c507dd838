#pragma once

#include "platform/ITweenService.h"
#include "platform/IUiObject.h"
#include "platform/Tween.h"

namespace rr {

// The tutorial's pointer at a control: shown while the tutorial singles the control out, it
// bobs towards the control and back, so that it reads as pointing at it.
class UiTutorialPointer {
  public:
    // bob is how far it moves down towards the control, in reference pixels; seconds is the
    // time of one way.
    UiTutorialPointer(ITweenService& tweens, IUiObject& element, float bob, float seconds);
    ~UiTutorialPointer() { tween_.Kill(); }
    UiTutorialPointer(const UiTutorialPointer&) = delete;
    UiTutorialPointer& operator=(const UiTutorialPointer&) = delete;

    void SetShown(bool shown);
    IUiObject& Element() const { return element_; }
    // How far below its place it is drawn now.
    float Offset() const { return offset_; }

  private:
    void BobOnce();
    void PlaceAt(float offset);

    ITweenService& tweens_;
    IUiObject& element_;
    UiRect rest_;
    float bob_;
    float seconds_;
    float offset_ = 0.0f;
    bool shown_ = false;
    Tween tween_;
};

}  // namespace rr
