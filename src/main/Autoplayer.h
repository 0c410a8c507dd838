#pragma once

#include <cstdint>

#include "engine/FrameLoop.h"
#include "main/CommandLine.h"
#include "platform/IUiCanvas.h"
#include "ui/UiContainer.h"

namespace rr {

// Plays the game through the head-up display as a finger would: it only looks at
// what is shown and only acts by pointer downs and ups at screen positions.
// `Drive` holds the drive control, or taps it once where a tap drives; `Full` also presses
// what the tutorial singles out, every upgrade that can be bought, and the finish panel's next
// button.
class Autoplayer {
  public:
    Autoplayer(AutoplayMode mode, UiContainer& ui, IUiCanvas& canvas, FrameLoop& loop);

    // Decides after a frame what the finger does at the start of the next one.
    void AfterFrame();

  private:
    enum class Finger { Up, OnDrive, TappingDrive, PressingButton, ReleasedButton };

    IUiObject* NextPress() const;
    bool Shown(const IUiObject* element) const;
    bool CanBuy(const UiMonoUpgradeButton* button) const;
    void Down(const IUiObject& element);
    void Up(const IUiObject& element);
    // Where a tap drives: taps the control when its label says the train stands and the
    // tutorial does not block it.
    void TapToDrive(const IUiObject& drive);

    AutoplayMode mode_;
    UiContainer& ui_;
    IUiCanvas& canvas_;
    FrameLoop& loop_;
    Finger finger_ = Finger::Up;
    const IUiObject* pressed_ = nullptr;
    std::int32_t cooldown_ = 0;
    // Frames the finish panel has been shown for.
    std::int32_t finishShownFrames_ = 0;
};

}  // namespace rr
