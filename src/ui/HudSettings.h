#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "ui/HudFeedbackSettings.h"
#include "ui/HudRewardSettings.h"
#include "ui/LevelListSettings.h"

namespace rr {

// The designer values of the head-up display's layout, in reference pixels of the portrait
// 540 x 960 canvas. These are the defaults until scene data overrides them.
struct HudSettings {
    // Every layout number of the display is here, and HudLayout turns them into the panels'
    // places; a new panel takes its numbers here and its place there, so the overlap test
    // sees it.
    float margin = 12.0f;
    // The gold panel, top left.
    float goldWidth = 160.0f;
    float goldHeight = 56.0f;
    // The level and round label, under the gold panel and as wide.
    float levelHeight = 36.0f;
    // The wave and kill labels, top centre.
    float waveWidth = 176.0f;
    float waveHeight = 44.0f;
    float killsHeight = 34.0f;
    // The pause button, top right, square.
    float pauseSize = 64.0f;
    // The banners of a wave's start and end, centred below the top bar.
    float bannerWidth = 440.0f;
    float bannerHeight = 72.0f;
    float bannerGap = 24.0f;
    // The notice that progress is not being saved, just under the banner and above the pause
    // panel, so that a game that comes back paused still shows it.
    float saveNoticeWidth = 440.0f;
    float saveNoticeHeight = 44.0f;
    float saveNoticeGap = 6.0f;
    // The four upgrade buttons in a row along the bottom.
    float upgradeWidth = 120.0f;
    float upgradeHeight = 112.0f;
    float upgradeSpacing = 8.0f;
    // The drive control: a see-through area over the field from this share of the safe
    // area's height down to its bottom, with a small label just above the upgrade buttons.
    float driveTop = 0.45f;
    // Narrow enough that the tutorial's pointer fits beside it on the narrowest safe area.
    float driveWidth = 300.0f;
    float driveHeight = 52.0f;
    // The arrows at the field's edge that point at zombies off the screen.
    float arrowSize = 44.0f;
    // The finish panel, centred.
    float finishWidth = 420.0f;
    float finishHeight = 300.0f;
    float nextWidth = 240.0f;
    float nextHeight = 96.0f;
    // The pause panel, across the middle of the screen, with its rows of buttons.
    float pausePanelWidth = 420.0f;
    // Its rows, and the Credits button at its foot; as tall as fits under the save notice on
    // the reference canvas.
    float pausePanelHeight = 700.0f;
    // How far above the screen's centre the pause panel's top edge lies: below the save notice.
    float pausePanelRise = 220.0f;
    float pauseRowWidth = 340.0f;
    float pauseRowHeight = 72.0f;
    float pauseRowSpacing = 16.0f;
    // The pause panel's Credits button, at its foot whatever rows lie above it.
    float creditsButtonWidth = 240.0f;
    float creditsButtonHeight = 56.0f;
    float creditsButtonGap = 24.0f;
    // Whether the pause panel offers QUIT beside CREDITS: only a front end that can end its
    // own process (the desktop window) sets it; a browser page cannot close itself.
    bool quitButton = false;
    // The credits screen, centred, as tall as its rows make it.
    float creditsWidth = 516.0f;
    float creditsRowHeight = 34.0f;
    float creditsRowSize = 20.0f;
    float creditsNoteHeight = 28.0f;
    float creditsNoteSize = 18.0f;
    float backWidth = 240.0f;
    float backHeight = 72.0f;

    float titleSize = 22.0f;
    float valueSize = 30.0f;
    float bigSize = 40.0f;

    Color panelColor{0.08f, 0.10f, 0.14f, 0.75f};
    Color textColor{1.0f, 1.0f, 1.0f};
    Color goldColor{1.0f, 0.84f, 0.2f};
    // Every text keeps a contrast of at least 4.5:1 on what is drawn behind it.
    Color buttonColor{0.10f, 0.30f, 0.62f};
    // The drive control's label; its area is driveAreaColor, clear by default.
    Color driveColor{0.07f, 0.40f, 0.20f, 0.9f};
    Color driveAreaColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Laid over a button's fill, under its texts, when the upgrade cannot be bought.
    Color unActiveColor{0.05f, 0.06f, 0.09f, 0.8f};
    Color EnoughColor{1.0f, 1.0f, 1.0f};
    Color NotEnoughColor{1.0f, 0.35f, 0.3f};
    Color tutorialColor{1.0f, 0.9f, 0.1f};
    Color arrowColor{1.0f, 0.55f, 0.35f};
    Color dimColor{0.0f, 0.0f, 0.0f, 0.6f};
    Color finishColor{0.12f, 0.16f, 0.24f, 0.95f};
    Color loadingColor{0.05f, 0.06f, 0.09f, 1.0f};
    // Opaque, so the controls behind the pause panel do not show through it.
    Color pausePanelColor{0.12f, 0.16f, 0.24f, 1.0f};
    // A deep red, so that the notice stands out from the dark panels and banners.
    Color saveNoticeColor{0.50f, 0.07f, 0.05f, 0.95f};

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
    std::string pauseText = "II";
    std::string pauseTitle = "PAUSED";
    std::string resumeText = "RESUME";
    std::string soundOnText = "SOUND: ON";
    std::string soundOffText = "SOUND: OFF";
    std::string vibrationOnText = "VIBRATION: ON";
    std::string vibrationOffText = "VIBRATION: OFF";
    std::string motionFullText = "MOTION: FULL";
    std::string motionReducedText = "MOTION: REDUCED";
    std::string saveNoticeText = "Progress is not being saved";
    // The pair of buttons that write the save out as a file and read one back in.
    std::string exportText = "EXPORT";
    std::string importText = "IMPORT";
    std::string creditsText = "CREDITS";
    std::string quitText = "QUIT";
    std::string creditsTitle = "CREDITS";
    std::string versionPrefix = "version ";
    std::string builtWithText = "Made with:";
    // Under the list, a line each.
    std::vector<std::string> creditsNote{"The licences' full texts are in",
                                         "THIRD_PARTY_NOTICES, beside the game."};
    std::string backText = "BACK";

    HudFeedbackSettings feedback;
    LevelListSettings levelList;
    HudRewardSettings rewards;
};

}  // namespace rr
