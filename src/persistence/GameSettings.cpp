/*
 * Turns the stored settings record into two observable switches and writes the whole record back
 * whenever a setter changes one of them.
 */
#include "persistence/GameSettings.h"

#include "platform/StoredJson.h"

namespace rr {

namespace {

SettingsData Read(IKeyValueStore& store, ILog& log) {
    // Without a usable record both switches start on, the defaults of SettingsData.
    return StoredJson::LoadRecord<SettingsData>(store, GameSettings::kKey, log)
        .value_or(SettingsData{});
}

}  // namespace

GameSettings::GameSettings(IKeyValueStore& store, ILog& log)
    : GameSettings(store, Read(store, log)) {}

GameSettings::GameSettings(IKeyValueStore& store, const SettingsData& data)
    : store_(store), sound_(data.sound), vibration_(data.vibration) {}

void GameSettings::SetSound(bool on) {
    // Setting the value already held returns before Set and Save, so it costs no store write.
    if (sound_.Value() == on)
        return;
    sound_.Set(on);
    Save();
}

void GameSettings::SetVibration(bool on) {
    if (vibration_.Value() == on)
        return;
    vibration_.Set(on);
    Save();
}

void GameSettings::Save() {
    StoredJson::Save(store_, kKey, Json(Current()));
}

}  // namespace rr
