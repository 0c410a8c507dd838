#pragma once

#include <string>

#include "platform/Color.h"

namespace rr {

// The designer values of the head-up display's layout, in reference pixels of the portrait
// 540 x 960 canvas. These are the defaults until scene data overrides them.
struct HudSettings {
    float margin = 16.0f;
    // The gold panel, top left.
    float goldWidth = 190.0f;
    float goldHeight = 56.0f;
    // The wave and kill labels, top centre.
    float waveWidth = 200.0f;
    float waveHeight = 48.0f;
    float killsHeight = 40.0f;
    // The four upgrade buttons in a row above the drive control.
    float upgradeWidth = 120.0f;
    float upgradeHeight = 128.0f;
    float upgradeSpacing = 8.0f;
    // The drive control across the bottom.
    float driveHeight = 160.0f;
    // The finish panel, centred.
    float finishWidth = 420.0f;
    float finishHeight = 300.0f;
    float nextWidth = 240.0f;
    float nextHeight = 96.0f;

    float titleSize = 22.0f;
    float valueSize = 30.0f;
    float bigSize = 40.0f;

    Color panelColor{0.08f, 0.10f, 0.14f, 0.75f};
    Color textColor{1.0f, 1.0f, 1.0f};
    Color goldColor{1.0f, 0.84f, 0.2f};
    Color buttonColor{0.16f, 0.42f, 0.78f};
    Color driveColor{0.12f, 0.62f, 0.32f};
    Color unActiveColor{0.0f, 0.0f, 0.0f, 0.55f};
    Color EnoughColor{1.0f, 1.0f, 1.0f};
    Color NotEnoughColor{1.0f, 0.35f, 0.3f};
    Color tutorialColor{1.0f, 0.9f, 0.1f};
    Color dimColor{0.0f, 0.0f, 0.0f, 0.6f};
    Color finishColor{0.12f, 0.16f, 0.24f, 0.95f};
    Color loadingColor{0.05f, 0.06f, 0.09f, 1.0f};

    std::string addTitle = "ADD";
    std::string mergeTitle = "MERGE";
    std::string speedTitle = "SPEED";
    std::string damageTitle = "DAMAGE";
    std::string maxText = "MAX";
    std::string driveText = "HOLD TO DRIVE";
    std::string tutorialText = "TAP";
    std::string finishTitle = "LEVEL COMPLETE";
    std::string nextText = "NEXT";
    std::string loadingText = "LOADING";
};

}  // namespace rr
