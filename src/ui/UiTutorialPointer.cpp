/*
 * Moves an element between its rest rectangle and the same rectangle shifted by the bob. A change
 * of the shown or still state kills the running tween, returns the element to rest and starts a
 * new bob if it is shown and may move. Every position goes through PlaceAt, which remembers the
 * offset, so Place can swap the geometry in mid-bob and keep the phase.
 */
#include "ui/UiTutorialPointer.h"

#include <cmath>

namespace rr {

UiTutorialPointer::UiTutorialPointer(ITweenService& tweens, IUiObject& element, const Vec2& bob,
                                     float seconds)
    : tweens_(tweens), element_(element), rest_(element.Rect()), bob_(bob), seconds_(seconds) {
    element_.SetActive(false);
}

void UiTutorialPointer::SetShown(bool shown) {
    // Set before the early return, so that the element follows even a repeated call.
    element_.SetActive(shown);
    if (shown == shown_)
        return;
    shown_ = shown;
    tween_.Kill();
    PlaceAt(0.0f);
    if (shown && !still_)
        BobOnce();
    if (onShownChange_)
        onShownChange_(shown);
}

void UiTutorialPointer::SetStill(bool still) {
    if (still == still_)
        return;
    still_ = still;
    tween_.Kill();
    PlaceAt(0.0f);
    if (shown_ && !still_)
        BobOnce();
}

// The sine is 0 at t = 0, 1 at t = 0.5 and about 0 at t = 1; with seconds_ at 0.4 the round trip
// takes 0.8 seconds.
void UiTutorialPointer::BobOnce() {
    // Down to the control and back up in one tween, then the next one, for as long as shown.
    tween_ = tweens_.FloatFromTo([this](float t) { PlaceAt(std::sin(3.14159265f * t)); }, 0.0f,
                                 1.0f, 2.0f * seconds_, Ease::Linear);
    tween_.OnComplete([this] {
        if (shown_ && !still_)
            BobOnce();
    });
}

UiRect UiTutorialPointer::Farthest() const {
    UiRect r = rest_;
    r.offsetMin += bob_;
    r.offsetMax += bob_;
    return r;
}

void UiTutorialPointer::Place(const UiRect& rest, const Vec2& bob) {
    rest_ = rest;
    bob_ = bob;
    PlaceAt(offset_);
}

void UiTutorialPointer::PlaceAt(float offset) {
    offset_ = offset;
    UiRect r = rest_;
    r.offsetMin += bob_ * offset;
    r.offsetMax += bob_ * offset;
    element_.SetRect(r);
}

}  // namespace rr
