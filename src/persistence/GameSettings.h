#pragma once

#include <string>

#include "persistence/SettingsData.h"
#include "platform/Event.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// The sound and vibration switches, read once from the store at start-up and written back
// at every change, so a switch holds even when the game is killed right after.
class GameSettings {
  public:
    static constexpr const char* kKey = "Settings";

    GameSettings(IKeyValueStore& store, ILog& log);
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    Observable<bool>& SoundOn() { return sound_; }
    Observable<bool>& VibrationOn() { return vibration_; }

    void SetSound(bool on);
    void SetVibration(bool on);

    SettingsData Current() const { return {sound_.Value(), vibration_.Value()}; }

  private:
    GameSettings(IKeyValueStore& store, const SettingsData& data);
    void Save();

    IKeyValueStore& store_;
    Observable<bool> sound_;
    Observable<bool> vibration_;
};

}  // namespace rr
