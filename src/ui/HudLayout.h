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

    explicit HudLayout(const HudSettings& settings, bool landscape = false)
        : s_(settings), landscape_(landscape) {}

    // A landscape safe area puts the upgrade buttons in two columns down the sides of the field
    // instead of a row under it; the display turns when the screen does.
    bool Landscape() const { return landscape_; }
    void SetLandscape(bool landscape) { landscape_ = landscape; }

    UiRect Gold() const;
    UiRect Level() const;
    // The wave panel: the wave and kill lines, and the next wave's line under them.
    UiRect Wave() const;
    float WaveHeight() const;
    UiRect Pause() const;
    UiRect Banner() const;
    // The notice that progress is not being saved, under the banner.
    UiRect SaveNotice() const;
    // Upgrade button i of four: add, merge, speed, damage, left to right in a portrait row; in
    // landscape add over merge down the left side and speed over damage down the right.
    UiRect Upgrade(int i) const;
    // The touch area that holds to drive, under the buttons, which take the pointer first.
    UiRect DriveArea() const;
    // The drive control's label, inside DriveArea, just above the upgrade buttons; raised, as it
    // is while the tutorial points at a control, it leaves room under it for the pointers.
    UiRect DriveLabel(bool raised = false) const;
    // How much higher the raised drive label lies: a button's pointer and a gap.
    float PointerLane() const;
    // Button i's tutorial pointer, in the button's space, at rest above it in portrait and
    // beside it, on the field's side, in landscape; the way it bobs onto the button; and the
    // arrow it shows.
    UiRect ButtonPointer(int i = 0) const;
    Vec2 ButtonPointerBob(int i = 0) const;
    const std::string& ButtonPointerArrow(int i = 0) const;
    // How far in from each side of the safe area the field view starts: in landscape the
    // button columns and the lanes their pointers stand in, else nothing.
    float SideLane() const;
    // The drive label's tutorial pointer, in the label's space, at rest to its left and level
    // with its top.
    UiRect DrivePointer() const;
    // The tutorial's hint, over the field above the raised drive label and the arrows that
    // stand along the field's bottom edge.
    UiRect Hint() const;
    // The tutorial's goal line, under the banner and the save notice.
    UiRect Goal() const;

    // The pause panel's place, in the screen's space: hung by its top edge under the save notice
    // in portrait, so a game that comes back paused still shows the notice, and in the middle
    // in landscape, where it is lower and wider.
    UiRect PausePanel() const;

    // How a button of the pause panel takes its row: a wide one always has a row of its own, a
    // half one shares its row with the half one after it, and a row one has a row of its own
    // while all rows fit in one column and shares it with the row one after it once they do not
    // (one left alone keeps the whole row).
    enum class PauseCell { Wide, Row, Half };
    // The places of the pause panel's buttons, in the panel's space, in the order given: rows
    // of the full row width from under its title down, which turn into two columns and then
    // narrow to a touch target's height when they would reach into the foot the transfer line
    // and the Credits button keep.
    //
    // In landscape the rows a single column would take stand in narrower columns side by side,
    // filled from the left, and narrow to fit the panel's lower height.
    std::vector<UiRect> PauseButtons(const std::vector<PauseCell>& cells) const;
    // Whether the pause panel's buttons lie two to a row in portrait; their labels are smaller
    // then, in either orientation, so that turning the phone does not resize them.
    bool PauseInTwoColumns(const std::vector<PauseCell>& cells) const;
    // Where the line on the last export or import goes, under the last row.
    UiRect PauseTransferLine(const std::vector<PauseCell>& cells) const;

    // How far down the top bar reaches: the gold and level panels, the wave panel and the pause
    // button all end above it.
    float TopBarBottom() const;

    // Every panel that must not overlap another, with its place in the safe area (the drive
    // label's place is turned from the drive area's space into the safe area's).
    std::vector<Slot> Panels() const;

  private:
    // The rows the cells take in one column or in two, and the row height and step that fit.
    struct PauseRows {
        std::vector<int> rowOf;
        std::vector<bool> half;
        int count = 0;
        float height = 0.0f;
        float step = 0.0f;
        bool twoColumns = false;
        // The rows of a full column: all of them, or in landscape a share of them.
        int perColumn = 0;
    };
    PauseRows LayPauseRows(const std::vector<PauseCell>& cells, bool twoColumns) const;
    PauseRows FitPauseRows(const std::vector<PauseCell>& cells) const;
    bool LeftColumn(int i) const { return i < 2; }

    HudSettings s_;
    bool landscape_ = false;
};

}  // namespace rr
