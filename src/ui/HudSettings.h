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
    // The wave and kill labels, top centre, and under them, once a wave is nearly cleared, the
    // next wave's size; all three end where the gold and level panels beside them do.
    float waveWidth = 176.0f;
    float waveHeight = 38.0f;
    float killsHeight = 30.0f;
    float nextWaveGap = 4.0f;
    float nextWaveHeight = 24.0f;
    float nextWaveSize = 19.0f;
    // The pause button, top right, square; a 48 CSS pixel target on a 360 pixel wide phone.
    float pauseSize = 72.0f;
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
    // The line over the price of SPEED and DAMAGE that tells what the next level gives.
    float gainHeight = 20.0f;
    float gainSize = 19.0f;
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
    float pausePanelWidth = 480.0f;
    // Its rows, and the Credits button at its foot; as tall as fits under the save notice on
    // the reference canvas.
    float pausePanelHeight = 700.0f;
    // How far above the screen's centre the pause panel's top edge lies: below the save notice.
    float pausePanelRise = 220.0f;
    // In landscape the panel stands in the middle of the safe area, which is at least 540 high
    // and 960 wide there, and the rows one column would take stand in three narrower columns
    // side by side.
    float pauseLandscapeHeight = 516.0f;
    int pauseLandscapeColumns = 3;
    float pauseLandscapeRowWidth = 290.0f;
    float pauseRowWidth = 440.0f;
    float pauseRowHeight = 72.0f;
    float pauseRowSpacing = 16.0f;
    // The rows start under the title; the foot under them keeps the transfer line and the
    // Credits button. Rows that would reach into the foot go two to a row, and then narrow, but
    // never below a touch target's height.
    float pauseRowsTop = 120.0f;
    float pauseFootHeight = 140.0f;
    float pauseRowMinHeight = 56.0f;
    float pauseTransferGap = 8.0f;
    float pauseTransferHeight = 40.0f;
    // The labels of buttons that stand two to a row; at large text the longest of them still
    // fits its half of the row.
    float pauseHalfTextSize = 22.0f;
    float pauseHalfLargeTextSize = 25.0f;
    // The pause panel's Credits button, at its foot whatever rows lie above it.
    float creditsButtonWidth = 240.0f;
    float creditsButtonHeight = 72.0f;
    float creditsButtonGap = 24.0f;
    // Whether the pause panel offers QUIT beside CREDITS: only a front end that can end its
    // own process (the desktop window) sets it; a browser page cannot close itself.
    bool quitButton = false;
    // The credits screen, centred, as tall as its rows make it.
    float creditsWidth = 516.0f;
    float creditsRowHeight = 34.0f;
    float creditsRowSize = 20.0f;
    float creditsNoteHeight = 28.0f;
    float creditsNoteSize = 19.0f;
    float backWidth = 240.0f;
    float backHeight = 72.0f;
    // The how-to-play screen, centred: a row per rule, its picture on the left and its two
    // lines beside it.
    float rulesWidth = 516.0f;
    float rulesTop = 96.0f;
    // In landscape the rules stand in two columns of this width, under a higher title.
    float rulesLandscapeColumnWidth = 500.0f;
    float rulesLandscapeTop = 76.0f;
    float rulesRowHeight = 76.0f;
    float rulesPictureWidth = 96.0f;
    float rulesPictureHeight = 60.0f;
    float rulesTextSize = 20.0f;
    // The pictures' colours: the rails, the player's ground, the enemy ground and its zombies,
    // the carriages, and the cannons' shots.
    Color rulesRailColor{0.78f, 0.78f, 0.82f};
    Color rulesGroundColor{0.26f, 0.55f, 0.27f};
    Color rulesEnemyColor{0.55f, 0.17f, 0.14f};
    Color rulesZombieColor{0.45f, 0.75f, 0.35f};
    Color rulesCarriageColor{0.25f, 0.55f, 0.95f};
    Color rulesShotColor{1.0f, 0.84f, 0.2f};

    // No text is smaller than 19 reference pixels: 12 CSS pixels on a 360 pixel wide phone,
    // even one whose notch takes 24 pixels off its 640.
    float titleSize = 22.0f;
    float valueSize = 30.0f;
    float bigSize = 40.0f;
    float noteSize = 19.0f;
    // Large text, the player's switch, makes every text this much bigger, up to largeTextCap:
    // the labels grow, while the prices and titles, large already, keep inside their panels.
    float largeTextScale = 1.3f;
    float largeTextCap = 32.0f;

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
    Color enoughColor{1.0f, 1.0f, 1.0f};
    Color notEnoughColor{1.0f, 0.35f, 0.3f};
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
    // The drive label when a tap drives: while the train stands, and while it runs.
    std::string tapDriveText = "TAP TO DRIVE";
    std::string tapStopText = "TAP TO STOP";
    std::string tutorialText = "TAP";
    std::string finishTitle = "LEVEL COMPLETE";
    std::string nextText = "NEXT";
    std::string loadingText = "LOADING";
    std::string pauseText = "II";
    std::string pauseTitle = "PAUSED";
    std::string resumeText = "RESUME";
    std::string soundOnText = "SOUND: ON";
    std::string soundOffText = "SOUND: OFF";
    std::string nextWavePrefix = "NEXT WAVE: ";
    std::string vibrationOnText = "VIBRATION: ON";
    std::string vibrationOffText = "VIBRATION: OFF";
    std::string motionFullText = "MOTION: FULL";
    std::string motionReducedText = "MOTION: REDUCED";
    // The pause panel's switch between holding and tapping to drive.
    std::string driveHoldSwitchText = "DRIVE: HOLD";
    std::string driveTapSwitchText = "DRIVE: TAP";
    std::string howToPlayText = "HOW TO PLAY";
    std::string textNormalText = "TEXT: NORMAL";
    std::string textLargeText = "TEXT: LARGE";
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
    std::string rulesTitle = "HOW TO PLAY";

    HudFeedbackSettings feedback;
    LevelListSettings levelList;
    HudRewardSettings rewards;
};

}  // namespace rr
