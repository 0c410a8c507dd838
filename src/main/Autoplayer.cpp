/*
 * Runs one finger as a small state machine that AfterFrame moves on once a frame. A press begun
 * earlier is released first, then NextPress may choose a button, and only when it has none does
 * the finger go to the drive control. Everything is posted to the frame loop as pointer events.
 */
#include "main/Autoplayer.h"

#include "platform/IUiFadeGroup.h"
#include "ui/FinishLevelPanel.h"
#include "ui/PausePanel.h"
#include "ui/UiTrainControlPanel.h"

namespace rr {

namespace {
// Frames between two presses of the upgrade buttons, about a fifth of a second.
constexpr std::int32_t kPressInterval = 12;
// A player looks at the finish panel for a moment before pressing Next.
constexpr std::int32_t kFinishLookFrames = 60;
}  // namespace

Autoplayer::Autoplayer(AutoplayMode mode, UiContainer& ui, IUiCanvas& canvas, FrameLoop& loop)
    : mode_(mode), ui_(ui), canvas_(canvas), loop_(loop) {}

// A null element counts as not shown, so callers can pass optional ones. The walk up the parents
// is needed because a faded group hides children that are still active.
bool Autoplayer::Shown(const IUiObject* element) const {
    if (!element || !element->ActiveInHierarchy())
        return false;
    for (const IUiObject* e = element; e; e = e->Parent()) {
        if (const IUiFadeGroup* group = e->AsFadeGroup(); group && group->Alpha() < 0.5f)
            return false;
    }
    return true;
}

bool Autoplayer::CanBuy(const UiMonoUpgradeButton* button) const {
    return button && button->button && Shown(button->button) && !Shown(button->inactiveLabel) &&
           !Shown(button->maxLabel);
}

IUiObject* Autoplayer::NextPress() const {
    // A window that lost its focus comes back paused; a player would go on at once.
    if (ui_.pausePanel && Shown(ui_.pausePanel->resumeButton))
        return ui_.pausePanel->resumeButton;
    if (ui_.finishLevelPanel && Shown(ui_.finishLevelPanel->nextButton)) {
        if (finishShownFrames_ < kFinishLookFrames)
            return nullptr;
        return ui_.finishLevelPanel->nextButton;
    }
    // Resuming and pressing next, above, happen in Drive mode too; only the upgrades below are
    // left to Full.
    if (mode_ != AutoplayMode::Full)
        return nullptr;
    // This order is also the buying priority: when several can be bought, the first one listed
    // wins.
    UiMonoUpgradeButton* buttons[] = {ui_.addButton, ui_.mergeButton, ui_.damageButton,
                                      ui_.speedButton};
    // What the tutorial points at comes first; while it points at something, nothing else counts.
    for (UiMonoUpgradeButton* b : buttons) {
        if (b && Shown(b->tutorialVisual))
            return b->button;
    }
    // With nothing to press, AfterFrame goes on to the drive control, which the tutorial is
    // pointing at.
    if (ui_.trainControlPanel && Shown(ui_.trainControlPanel->tutorialLabel))
        return nullptr;
    for (UiMonoUpgradeButton* b : buttons) {
        if (CanBuy(b))
            return b->button;
    }
    return nullptr;
}

void Autoplayer::Down(const IUiObject& element) {
    loop_.PostPointerDown(canvas_.ScreenRect(element).Center());
}
void Autoplayer::Up(const IUiObject& element) {
    loop_.PostPointerUp(canvas_.ScreenRect(element).Center());
}

void Autoplayer::AfterFrame() {
    if (mode_ == AutoplayMode::None)
        return;
    IUiObject* drive = nullptr;
    if (ui_.trainControlPanel && ui_.trainControlPanel->trigger)
        drive = ui_.trainControlPanel->trigger;
    switch (finger_) {
        // Returning after the release gives the press and the release a frame each.
        case Finger::PressingButton:
            Up(*pressed_);
            finger_ = Finger::ReleasedButton;
            return;
        case Finger::TappingDrive:
            if (drive)
                Up(*drive);
            finger_ = Finger::Up;
            return;
        case Finger::ReleasedButton:
        case Finger::Up:
        case Finger::OnDrive:
            break;
    }
    const bool finishShown = ui_.finishLevelPanel && Shown(ui_.finishLevelPanel->nextButton);
    // Counted before NextPress reads it, and back to zero once the panel is hidden, so each
    // showing gets its full wait.
    finishShownFrames_ = finishShown ? finishShownFrames_ + 1 : 0;
    // Frames that return above do not count. A press on frame 0 sets 12, frame 1 releases, and
    // frames 2 to 13 count down, so the next press can come on frame 13.
    if (cooldown_ > 0)
        --cooldown_;
    if (cooldown_ == 0) {
        if (IUiObject* target = NextPress()) {
            // There is one finger, so it leaves the drive control before it goes down on a button.
            if (finger_ == Finger::OnDrive && drive)
                Up(*drive);
            Down(*target);
            pressed_ = target;
            finger_ = Finger::PressingButton;
            cooldown_ = kPressInterval;
            return;
        }
    }
    if (!drive || !Shown(drive))
        return;
    // The panel is not null here, because drive was taken from it.
    if (ui_.trainControlPanel->TapToDrive()) {
        TapToDrive(*drive);
        return;
    }
    // Goes down once and then stays; after a button press the state is no longer OnDrive, so the
    // hold starts again.
    if (finger_ != Finger::OnDrive) {
        Down(*drive);
        finger_ = Finger::OnDrive;
    }
}

void Autoplayer::TapToDrive(const IUiObject& drive) {
    const UiTrainControlPanel& panel = *ui_.trainControlPanel;
    // A finger left on the control by the held way is lifted first: that release drives nothing.
    if (finger_ == Finger::OnDrive) {
        Up(drive);
        finger_ = Finger::Up;
        return;
    }
    const bool stands = panel.label && panel.label->Text() == panel.tapText;
    if (!stands || Shown(panel.blockedLabel))
        return;
    Down(drive);
    // The next AfterFrame sees this state and lifts the finger, which completes the tap.
    finger_ = Finger::TappingDrive;
}

}  // namespace rr
