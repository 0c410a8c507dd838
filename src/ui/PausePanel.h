#pragma once

#include <string>

#include "frame/PauseController.h"
#include "persistence/GameSettings.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"

namespace rr {

// The pause button of the head-up display and the panel it opens: Resume, the sound, vibration,
// reduced-motion, drive and text size switches, and the save's export and import with a line
// that tells how they went (the front end does the work: only it knows where files go), and on
// the desktop QUIT. The panel shows while the game is paused, over a dimmer that takes the
// pointer, so nothing behind it can be pressed.
class PausePanel {
  public:
    PausePanel() = default;
    PausePanel(const PausePanel&) = delete;
    PausePanel& operator=(const PausePanel&) = delete;

    IUiButton* pauseButton = nullptr;
    // The whole panel, dimmer included.
    IUiFadeGroup* cg = nullptr;
    IUiButton* resumeButton = nullptr;
    IUiButton* soundButton = nullptr;
    IUiButton* vibrationButton = nullptr;
    IUiText* soundText = nullptr;
    IUiText* vibrationText = nullptr;
    // The reduced-motion switch; optional.
    IUiButton* motionButton = nullptr;
    IUiText* motionText = nullptr;
    // The switch between holding the drive control and tapping it.
    IUiButton* driveButton = nullptr;
    IUiText* driveText = nullptr;
    IUiButton* exportButton = nullptr;
    IUiButton* importButton = nullptr;
    IUiText* transferText = nullptr;
    // Only where the front end can end the game itself; it binds the press to its own quit.
    IUiButton* quitButton = nullptr;
    // The text size switch, normal or large.
    IUiButton* textSizeButton = nullptr;
    IUiText* textSizeText = nullptr;

    // The switches' labels for on and off.
    std::string soundOnText = "SOUND: ON";
    std::string soundOffText = "SOUND: OFF";
    std::string vibrationOnText = "VIBRATION: ON";
    std::string vibrationOffText = "VIBRATION: OFF";
    std::string motionFullText = "MOTION: FULL";
    std::string motionReducedText = "MOTION: REDUCED";
    std::string driveHoldText = "DRIVE: HOLD";
    std::string driveTapText = "DRIVE: TAP";
    std::string textNormalText = "TEXT: NORMAL";
    std::string textLargeText = "TEXT: LARGE";

    void Init(PauseController& pauseController, GameSettings& settings);
    void Show(bool val);
    // Shows how the last export or import went, until the next one.
    void ShowTransfer(const std::string& text);

  private:
    SubscriptionBag subscriptions_;
};

}  // namespace rr
