/*
 * Turns the stored record into observable switches and back again. Construction takes the stored
 * record or its defaults; each setter then compares the new value with the current one, updates
 * the switch and writes the whole record that Current builds. Reduced motion also carries a flag
 * that tells a player's choice from the system's preference.
 */
#include "persistence/GameSettings.h"

#include "platform/StoredJson.h"

namespace rr {

namespace {

SettingsData Read(IKeyValueStore& store, ILog& log) {
    if (auto data = StoredJson::LoadRecord<SettingsData>(store, GameSettings::kKey, log))
        return *data;
    // A text that cannot be read has been kept aside; the defaults take its place, so that the
    // next start does not find it again and report it once more.
    if (store.HasKey(GameSettings::kKey))
        StoredJson::Save(store, GameSettings::kKey, Json(SettingsData{}));
    return SettingsData{};
}

}  // namespace

// Read runs before any member exists, so it is a free function given the store and log as
// arguments.
GameSettings::GameSettings(IKeyValueStore& store, ILog& log, bool reducedMotionDefault)
    : GameSettings(store, Read(store, log), reducedMotionDefault) {}

GameSettings::GameSettings(IKeyValueStore& store, const SettingsData& data,
                           bool reducedMotionDefault)
    : store_(store),
      sound_(data.sound),
      vibration_(data.vibration),
      reducedMotion_(data.reducedMotion.value_or(reducedMotionDefault)),
      reducedMotionChosen_(data.reducedMotion.has_value()),
      tapToDrive_(data.drive == DriveMode::Tap),
      largeText_(data.textSize == TextSize::Large) {}

SettingsData GameSettings::Current() const {
    SettingsData data{sound_.Value(), vibration_.Value(), std::nullopt,
                      tapToDrive_.Value() ? DriveMode::Tap : DriveMode::Hold,
                      largeText_.Value() ? TextSize::Large : TextSize::Normal};
    // Left empty until a choice is made, so that saving another switch does not freeze the
    // system's preference into the record.
    if (reducedMotionChosen_)
        data.reducedMotion = reducedMotion_.Value();
    return data;
}

void GameSettings::SetSound(bool on) {
    Switch(sound_, on);
}

void GameSettings::SetVibration(bool on) {
    Switch(vibration_, on);
}

void GameSettings::SetTapToDrive(bool tap) {
    Switch(tapToDrive_, tap);
}

void GameSettings::Switch(Observable<bool>& value, bool on) {
    if (value.Value() == on)
        return;
    value.Set(on);
    Save();
}

void GameSettings::SetReducedMotion(bool on) {
    const bool changed = reducedMotion_.Value() != on;
    // With a preference of true and no choice yet, a first call with true passes this test, skips
    // Set and still saves; a second one returns here.
    if (!changed && reducedMotionChosen_)
        return;
    reducedMotionChosen_ = true;
    if (changed)
        reducedMotion_.Set(on);
    Save();
}

void GameSettings::SetLargeText(bool large) {
    if (largeText_.Value() == large)
        return;
    largeText_.Set(large);
    Save();
}

void GameSettings::Save() {
    StoredJson::Save(store_, kKey, Json(Current()));
}

}  // namespace rr
