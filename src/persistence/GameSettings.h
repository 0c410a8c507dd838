#pragma once

#include <string>

#include "persistence/SettingsData.h"
#include "platform/Event.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// The sound, vibration, reduced-motion and text size switches and how the drive control drives,
// read once from the store at start-up and written back at every change, so a switch holds even
// when the game is killed right after. Until the player sets reduced motion, it follows the
// system's preference.
class GameSettings {
  public:
    static constexpr const char* kKey = "Settings";

    // reducedMotionDefault is the system's preference, which holds while the store has no
    // choice of the player's.
    GameSettings(IKeyValueStore& store, ILog& log, bool reducedMotionDefault = false);
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    Observable<bool>& SoundOn() { return sound_; }
    Observable<bool>& VibrationOn() { return vibration_; }
    Observable<bool>& ReducedMotion() { return reducedMotion_; }
    // True when a tap starts the train and the next stops it, false while it runs only held.
    Observable<bool>& TapToDrive() { return tapToDrive_; }

    void SetSound(bool on);
    void SetVibration(bool on);
    // Stores the choice even when it equals the system's preference, so that it holds if the
    // preference changes later.
    void SetReducedMotion(bool on);
    void SetTapToDrive(bool tap);

    // Large text on, normal text off.
    Observable<bool>& LargeText() { return largeText_; }
    void SetLargeText(bool large);

    SettingsData Current() const;

  private:
    GameSettings(IKeyValueStore& store, const SettingsData& data, bool reducedMotionDefault);
    // Sets one switch, and stores the record and notifies only when it changes.
    void Switch(Observable<bool>& value, bool on);
    void Save();

    IKeyValueStore& store_;
    Observable<bool> sound_;
    Observable<bool> vibration_;
    Observable<bool> reducedMotion_;
    // Whether the player has chosen reduced motion, rather than the system's preference.
    bool reducedMotionChosen_;
    Observable<bool> tapToDrive_;
    Observable<bool> largeText_;
};

}  // namespace rr
