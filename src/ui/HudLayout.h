#pragma once

#include <string>
#include <vector>

#include "platform/UiRect.h"
#include "ui/HudSettings.h"

namespace rr {

// Where every panel of the head-up display goes, in the reference pixels of the canvas's safe
// area, from the numbers of HudSettings. The template builds its panels from these places, and
// the overlap test lays all of them out at once, so a panel added here is checked against the
// others on every screen the test tries.
class HudLayout {
  public:
    // One place of the display; its element is a direct child of the safe area.
    struct Slot {
        std::string name;
        UiRect rect;
    };

    explicit HudLayout(const HudSettings& settings) : s_(settings) {}

    UiRect Gold() const;
    UiRect Level() const;
    UiRect Wave() const;
    UiRect Pause() const;
    UiRect Banner() const;
    // The notice that progress is not being saved, under the banner.
    UiRect SaveNotice() const;
    // Upgrade button i of four, left to right: add, merge, speed, damage.
    UiRect Upgrade(int i) const;
    // The touch area that holds to drive, under the buttons, which take the pointer first.
    UiRect DriveArea() const;
    // The drive control's label, inside DriveArea, just above the upgrade buttons; raised, as it
    // is while the tutorial points at a control, it leaves room under it for the pointers.
    UiRect DriveLabel(bool raised = false) const;
    // How much higher the raised drive label lies: a button's pointer and a gap.
    float PointerLane() const;
    // A button's tutorial pointer, in the button's space, at rest above it.
    UiRect ButtonPointer() const;
    // The drive label's tutorial pointer, in the label's space, at rest to its left and level
    // with its top.
    UiRect DrivePointer() const;
    // The tutorial's hint, over the field above the raised drive label and the arrows that
    // stand along the field's bottom edge.
    UiRect Hint() const;

    // How far down the top bar reaches: the gold and level panels, the wave panel and the pause
    // button all end above it.
    float TopBarBottom() const;

    // Every panel that must not overlap another, with its place in the safe area (the drive
    // label's place is turned from the drive area's space into the safe area's).
    std::vector<Slot> Panels() const;

  private:
    HudSettings s_;
};

}  // namespace rr
