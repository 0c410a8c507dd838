#include "persistence/GameSettings.h"

#include "platform/StoredJson.h"

namespace rr {

namespace {

SettingsData Read(IKeyValueStore& store, ILog& log) {
    return StoredJson::LoadRecord<SettingsData>(store, GameSettings::kKey, log)
        .value_or(SettingsData{});
}

}  // namespace

GameSettings::GameSettings(IKeyValueStore& store, ILog& log, bool reducedMotionDefault)
    : GameSettings(store, Read(store, log), reducedMotionDefault) {}

GameSettings::GameSettings(IKeyValueStore& store, const SettingsData& data,
                           bool reducedMotionDefault)
    : store_(store),
      sound_(data.sound),
      vibration_(data.vibration),
      reducedMotion_(data.reducedMotion.value_or(reducedMotionDefault)),
      reducedMotionChosen_(data.reducedMotion.has_value()) {}

SettingsData GameSettings::Current() const {
    SettingsData data{sound_.Value(), vibration_.Value(), std::nullopt};
    if (reducedMotionChosen_)
        data.reducedMotion = reducedMotion_.Value();
    return data;
}

void GameSettings::SetSound(bool on) {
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

void GameSettings::SetReducedMotion(bool on) {
    const bool changed = reducedMotion_.Value() != on;
    if (!changed && reducedMotionChosen_)
        return;
    reducedMotionChosen_ = true;
    if (changed)
        reducedMotion_.Set(on);
    Save();
}

void GameSettings::Save() {
    StoredJson::Save(store_, kKey, Json(Current()));
}

}  // namespace rr
