#pragma once

#include <string>

#include "platform/Color.h"

namespace rr {

// The designer values of the head-up display's feedback: the level line's texts, the wave
// banner's timing, the tutorial's goal line, hint and pointers, the blocked look and the
// finish panel's figures. Sizes are reference pixels of the portrait 540 x 960 canvas. The
// places of the level line and the banner are HudLayout's; the goal line and the hint lie
// over the field, under the banner and above the drive label.
struct HudFeedbackSettings {
    float levelTextSize = 20.0f;
    // At large text: the longest line, a late level of a late round, still fits the panel.
    float largeLevelTextSize = 22.0f;
    float bannerFadeSeconds = 0.2f;
    float bannerHoldSeconds = 1.1f;
    // The gap between the banner and the goal line, and above the pointers over the drive
    // label and the hint.
    float lineGap = 12.0f;
    // The goal line, shown while the tutorial runs.
    float goalWidth = 500.0f;
    float goalHeight = 52.0f;
    float largeGoalTextSize = 25.0f;
    // The hint, shown when a blocked control is pressed.
    float hintWidth = 360.0f;
    float hintHeight = 56.0f;
    float hintHoldSeconds = 1.6f;
    // The tutorial pointer: a tag with an arrow that bobs towards its control. Over a button it
    // bobs down onto the button's top edge, this far, above the button's title; beside the drive
    // label it bobs sideways until it touches the label.
    float pointerWidth = 96.0f;
    float pointerHeight = 64.0f;
    float pointerBob = 14.0f;
    float pointerReach = 4.0f;
    float pointerBobSeconds = 0.45f;
    // The gold number grows by this much and settles back when the gold changes.
    float goldPulseScale = 1.2f;
    float goldPulseSeconds = 0.25f;
    // The finish panel's figures: one row each, under its title.
    float resultsTop = 104.0f;
    float resultRowHeight = 34.0f;

    Color bannerColor{0.05f, 0.07f, 0.11f, 0.85f};
    Color goalColor{0.05f, 0.07f, 0.11f, 0.85f};
    Color hintColor{0.30f, 0.05f, 0.05f, 0.92f};
    Color pointerColor{0.05f, 0.07f, 0.11f, 0.9f};
    // Laid over the fill of a control the tutorial blocks, under its texts, which turn
    // blockedTextColor: a flat grey, unlike the blue of a button that answers and the dark of
    // one that cannot be bought, with its texts at better than 4.5:1 on it.
    Color blockedColor{0.24f, 0.24f, 0.25f, 1.0f};
    Color blockedTextColor{0.72f, 0.72f, 0.72f};

    std::string levelPrefix = "LEVEL ";
    // From the second round on the line holds both, so the level's word is shorter.
    std::string shortLevelPrefix = "LV ";
    std::string roundPrefix = "ROUND ";
    std::string waveStartPrefix = "WAVE ";
    std::string waveClearedSuffix = " CLEARED";
    std::string waveCountInfix = " \u2022 ";
    std::string waveCountSuffix = " ZOMBIES";
    std::string goalText = "Clear the zombies to grow your ground";
    std::string pointerText = "TAP";
    std::string drivePointerText = "HOLD";
    // The drive label's pointer when a tap drives.
    std::string drivePointerTapText = "TAP";
    std::string pointerArrow = "\u2193";
    // Beside a button in a landscape column, pointing at it from the field's side.
    std::string pointerLeftArrow = "\u2190";
    std::string pointerRightArrow = "\u2192";
    // The drive label's pointer stands to its left.
    std::string drivePointerArrow = "\u2192";
    std::string killsLabel = "Kills";
    std::string goldLabel = "Gold earned";
    std::string cellsLabel = "Cells captured";
    std::string roundNotice = "Back to level 1, round ";
    // The finish panel's stars, its time rows and what it says about the next level.
    float starSize = 52.0f;
    float starRowHeight = 60.0f;
    float carryOverHeight = 52.0f;
    std::string starGlyph = "\u2605";
    std::string timeLabel = "Time";
    std::string bestLabel = "Best";
    std::string newBestText = "New best!";
    std::string carryOverText = "Stars and records carry over.\nThe next level starts fresh.";
};

}  // namespace rr
