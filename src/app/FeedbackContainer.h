#pragma once

#include <memory>

#include "app/FieldContainer.h"
#include "app/GamePlayContainer.h"
#include "feedback/SoundController.h"
#include "feedback/VibrationController.h"
#include "frame/PauseController.h"
#include "persistence/GameSettings.h"
#include "platform/IApplication.h"
#include "platform/IAudioDevice.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "platform/ITimeScale.h"
#include "platform/IVibration.h"
#include "ui/UiContainer.h"

namespace rr {

// What the player hears and feels and the pause: the stored sound and vibration switches,
// the pause with its panel, and the services that turn events of play into sounds and
// vibrations.
class FeedbackContainer {
  public:
    // Reads the switches from the store and starts listening for the pause's causes.
    // reducedMotionDefault is the system's preference, for a player who has not chosen.
    FeedbackContainer(IKeyValueStore& store, ILog& log, IApplication& application,
                      ITimeScale& timeScale, IAudioDevice& audio, IVibration& vibration,
                      bool reducedMotionDefault = false);
    FeedbackContainer(const FeedbackContainer&) = delete;
    FeedbackContainer& operator=(const FeedbackContainer&) = delete;

    // Once the play and the head-up display are bound, before the tutorial: binds the pause
    // panel, shuts the play gate while paused and subscribes the sounds and vibrations.
    void Init(GamePlayContainer& play, FieldContainer& field, UiContainer& ui);

    std::unique_ptr<GameSettings> settings;
    std::unique_ptr<PauseController> pauseController;
    std::unique_ptr<SoundController> soundController;
    std::unique_ptr<VibrationController> vibrationController;

  private:
    IAudioDevice& audio_;
    IVibration& vibration_;
    Subscription pauseGate_;
};

}  // namespace rr
