#pragma once

#include <memory>

#include "analytics/SDKContainer.h"
#include "app/FeedbackContainer.h"
#include "app/FieldContainer.h"
#include "app/GamePlayContainer.h"
#include "app/PlatformServices.h"
#include "app/SavesContainer.h"
#include "app/SceneSettings.h"
#include "designer/DesignerData.h"
#include "frame/GameFocusController.h"
#include "level/EnemyGroundLook.h"
#include "persistence/LevelRecordKeeper.h"
#include "platform/IAnalyticsClient.h"
#include "platform/IAudioDevice.h"
#include "platform/IFollowCamera.h"
#include "platform/ISocialSdk.h"
#include "platform/ITimeScale.h"
#include "platform/IUiCanvas.h"
#include "platform/IVibration.h"
#include "platform/NumberSeparators.h"
#include "platform/Subscription.h"
#include "tutorial/TutorialContainer.h"
#include "ui/GameCredits.h"
#include "ui/HudTemplate.h"
#include "ui/StoredLevelRecords.h"

namespace rr {

// Everything the game is built from that lies outside it.
struct GameRootServices {
    PlatformServices platform;
    IFollowCamera& followCamera;
    IAnalyticsClient& analyticsClient;
    ISocialSdk& socialSdk;
    // The head-up display's canvas and the separators of the player's locale.
    IUiCanvas& canvas;
    NumberSeparators separators;
    // Where the sounds play, the phone's vibration, and the clock's time scale, which the
    // pause sets to 0.
    IAudioDevice& audio;
    IVibration& vibration;
    ITimeScale& timeScale;
    // False where nothing of the scene is ever drawn: the looks that only the drawing reads,
    // such as the enemy ground's tiles, are then not made.
    bool drawn = true;
    // The game's name and version and what the build is made with, for the credits screen.
    GameCredits credits;
    // True for the game that replays a finished level on a store of its own: its pause panel
    // leaves the replay, and its finish panel goes back to the saved game.
    bool replay = false;
    // Whether the system asks for less motion on the screen; the player's own choice, once
    // stored, takes its place.
    bool reducedMotionDefault = false;
};

// The composition root: builds every container and service once, in the fixed
// order that fixes the order of every event's subscribers, then loads the save
// and starts the current level.
class GameRoot {
  public:
    GameRoot(DesignerData designerData, SceneSettings settings, GameRootServices services);
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // The whole start-up; ends by starting the current level.
    void Start();

    const DesignerData& designerData() const { return designerData_; }

    std::unique_ptr<GameFocusController> gameFocusController;
    std::unique_ptr<SDKContainer> sdkContainer;
    std::unique_ptr<SavesContainer> saveContainer;
    std::unique_ptr<rr::FieldContainer> fieldContainer;
    std::unique_ptr<rr::GamePlayContainer> gamePlayContainer;
    // Times every level and enters its finishes in the record book.
    std::unique_ptr<LevelRecordKeeper> levelRecords;
    // The head-up display's elements; its container is the UiContainer.
    std::unique_ptr<HudTemplate> hud;
    rr::UiContainer* uiContainer = nullptr;
    std::unique_ptr<rr::TutorialContainer> tutorialContainer;
    // The tint of the enemy ground and the marks on its border.
    std::unique_ptr<EnemyGroundLook> enemyGroundLook;
    // The sound and vibration switches, the pause, and the sounds and vibrations of play.
    std::unique_ptr<rr::FeedbackContainer> feedbackContainer;

  private:
    void Execute();

    DesignerData designerData_;
    SceneSettings settings_;
    GameRootServices services_;
    // What the level list shows of the record book.
    std::unique_ptr<StoredLevelRecords> storedRecords_;
    Subscription textSize_;
};

}  // namespace rr
